// The campsite's summer festival has lost its fireworks.
#include "rooms/common/Room.h"
#include "rooms/games/Fireworks.h"

namespace vaultlark::rooms {

// One of the rooms whose behaviour isn't wholly in the sheet: setupStaticVars adds a second call
// after installing it.
class Camp2024 : public RoomFrame<Camp2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    // The order matters to whoever edits either call: install runs first, so showFireworksAtTheEnd
    // receives a room that has already been given its sheet. Both take the room itself by *this,
    // and an exception from install would keep the second call from running.
    void setupStaticVars() override {
        install(*this, kSheet);
        showFireworksAtTheEnd(*this);
    }
};

constinit const RoomSheet Camp2024::kSheet{
    .name = "Camp2024",
    .story =
        {
            {1,
             {.en = "Vudov: Wow, this campsite even has a summer festival event.\n",
              .zh = "武多夫：哇，这个露营地还有夏日祭活动呢。",
              .ja = "ヴドフ：わあ、このキャンプ場、夏祭りまであるんだ。",
              .ko = "부도프: 와, 이 캠핑장에선 여름 축제도 하네요.",
              .zhHant = "武多夫：哇，這個露營地還有夏日祭活動呢。"}},
            {2,
             {.en = "Uncle: I heard they're going to set off fireworks here tonight.\n",
              .zh = "叔叔：听说今晚这里要放烟花。",
              .ja = "おじさん：今夜はここで花火を上げるそうだよ。",
              .ko = "삼촌: 오늘 밤 여기서 불꽃놀이를 한다는구나.",
              .zhHant = "叔叔：聽說今晚這裡要放煙花。"}},
            {3,
             {.en = "Uncle: Uh oh, the staff just said they can't find the fireworks!\n",
              .zh = "叔叔：哎呀，工作人员刚才说烟花找不到了！",
              .ja = "おじさん：おや、スタッフさんが花火が見つからないと言っているぞ！",
              .ko = "삼촌: 이런, 직원이 방금 폭죽을 못 찾겠다고 하는구나!",
              .zhHant = "叔叔：哎呀，工作人員剛才說煙花找不到了！"}},
            {4,
             {.en = "Vudov:Leave finding things to me, Detective Vudov.\n\n",
              .zh = "武多夫：找东西就交给我武多夫侦探吧。",
              .ja = "ヴドフ：探し物なら、この名探偵ヴドフにお任せ。",
              .ko = "부도프: 물건 찾기는 이 부도프 탐정에게 맡기세요.",
              .zhHant = "武多夫：找東西就交給我武多夫偵探吧。"}},
            {5,
             {.en = "Vudov: Oh, found it.",
              .zh = "武多夫：哦，找到了。",
              .ja = "ヴドフ：あ、あった。",
              .ko = "부도프: 아, 찾았어요.",
              .zhHant = "武多夫：哦，找到了。"}},
            {6,
             {.en = "Uncle: Quick, hand the fireworks over to the staff.",
              .zh = "叔叔：快把烟花交给工作人员吧。",
              .ja = "おじさん：早く花火をスタッフさんに渡そう。",
              .ko = "삼촌: 어서 폭죽을 직원에게 전해 주렴.",
              .zhHant = "叔叔：快把煙花交給工作人員吧。"}},
        },
    .steps = "1-33",
    .items = R"({
        "s01_p02_2_2_key2_i.png":{
            "combine":["s03_p05_1_key1_i.png"],
            "combineItem":["s03_p05_1_newkey_i.png"],
            "hints":["answer_15","hint_15"]},
        "s03_p05_1_key1_i.png":{
            "combine":["s01_p02_2_2_key2_i.png"],
            "combineItem":["s03_p05_1_newkey_i.png"],
            "hints":["answer_15","hint_15"]}})",
    .opening = {1, 2, 3, 4},
    .ending = {.node = "s04_p01_2_2_over", .lines = {{5}, {6, Ink::Yellow}}},
};

// Without this line nothing in this file would use the describe template for Camp2024, and no code
// for it would be emitted here.
template RoomClass describe<Camp2024>();

}  // namespace vaultlark::rooms
