// The night of the Tanabata festival, when two stars meet again.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// The room keeps no state of its own. Its one method passes one constant sheet to install, so what
// sets this room apart from others built on the same frame is the data in kSheet.
class Qixi2022 : public RoomFrame<Qixi2022> {
public:
    static const RoomSheet kSheet;

    // The object and its sheet go over together, so this class needs no member to hold any part of
    // the data.
    void setupStaticVars() override { install(*this, kSheet); }
};

// The steps are not in numeric order: 40 stands between 30 and 31, so sorting the string or
// shortening it to 1-40 would change the sequence. The story has only four lines, 1 and 2 for the
// opening, 3 and 4 for the ending. The 6 in textCases is therefore no story line; the one text
// here with that number is info6 in texts, so a change to either number means checking the other.
constinit const RoomSheet Qixi2022::kSheet{
    .name = "Qixi2022",
    .story =
        {
            {1,
             {.en = "Uncle: Tonight is Tanabata, and there's a festival ceremony nearby.",
              .zh = "叔叔：今晚是七夕，附近有庆典仪式呢。",
              .ja = "おじさん：今夜は七夕だ。近くでお祭りがあるよ。",
              .ko = "삼촌: 오늘 밤은 칠석이라 근처에서 축제가 열린단다.",
              .zhHant = "叔叔：今晚是七夕，附近有慶典儀式呢。"}},
            {2,
             {.en = "Vudov: Let's go! I want to hang my wish on the bamboo.",
              .zh = "武多夫：我们去吧！我想把愿望挂在竹子上。",
              .ja = "ヴドフ：行こう！笹に願いごとを飾りたいな。",
              .ko = "부도프: 가요! 대나무에 소원을 걸고 싶어요.",
              .zhHant = "武多夫：我們去吧！我想把願望掛在竹子上。"}},
            {3,
             {.en = "Uncle: What a lively night!",
              .zh = "叔叔：真是个热闹的夜晚！",
              .ja = "おじさん：なんてにぎやかな夜だろう！",
              .ko = "삼촌: 정말 활기찬 밤이구나!",
              .zhHant = "叔叔：真是個熱鬧的夜晚！"}},
            {4,
             {.en = "Vudov: Oh, I've never thought that I would see the reunion of Hikoboshi and Orihime.",
              .zh = "武多夫：哇，没想到能看到牛郎和织女相会。",
              .ja = "ヴドフ：わあ、彦星と織姫の再会が見られるなんて思わなかったよ。",
              .ko = "부도프: 와, 견우와 직녀가 다시 만나는 걸 보게 될 줄은 몰랐어요.",
              .zhHant = "武多夫：哇，沒想到能看到牛郎和織女相會。"}},
        },
    .labels = {{"3-4", "结束语"}},
    .steps = "1-30 40 31-39",
    // Not among the story lines, since it has no label.
    .texts = {{"info6",
               {.en = "We've finally reached the festival.",
                .zh = "我们终于来到了庆典会场。",
                .ja = "やっとお祭りの会場に着いた。",
                .ko = "드디어 축제장에 도착했다.",
                .zhHant = "我們終於來到了慶典會場。"}}},
    .pictures = {.hints = kNoStep},
    .items = R"({"s04_p02_1_box_i.png":{"pop":["s04_p02_1_box"]}})",
    .opening = {1, 2},
    .textCases = {{"s00_p02_3_1", "s00_p02_3_1_hint", 6}},
    .ending = {.node = "s02_p03_over", .lines = {{3}, {4, Ink::Yellow}}},
};

// This explicit instantiation emits describe for the room in this translation unit, so another
// unit can link to it without seeing the template's body.
template RoomClass describe<Qixi2022>();

}  // namespace vaultlark::rooms
