// A rockfall has cut a frontier town off from the railway.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Describes a room whose step list is more than one plain range and whose items include a pair to
// combine. The steps, like the dialogue and the item rules, are data in a constant sheet that
// setupStaticVars passes on. Four lines open the room and two close it, all cited by story number.
class West2023 : public RoomFrame<West2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Steps are tokens parted by spaces, mixing ranges with single names. Read as inclusive ranges,
// they name 1 to 45 once each, plus 16_0, 19_0 and 20_0 placed just before 16, 19 and 20: 48 steps
// in all. That is why 19 stands alone, between its own extra step and the one for 20. The tnt and
// detonator entries mirror each other and share one result and one pair of hints, so edit them
// together.
constinit const RoomSheet West2023::kSheet{
    .name = "West2023",
    .story =
        {
            {1,
             {.en = "Uncle: Welcome to the Wild West, partner.",
              .zh = "叔叔：欢迎来到西部荒野，伙计。",
              .ja = "おじさん：西部の荒野へようこそ、相棒。",
              .ko = "삼촌: 서부에 온 걸 환영하네, 친구.",
              .zhHant = "叔叔：歡迎來到西部荒野，夥計。"}},
            {2,
             {.en = "Vudov: It's so quiet. Why is the station empty?",
              .zh = "武多夫：好安静啊，车站怎么一个人也没有？",
              .ja = "ヴドフ：静かだなあ。どうして駅に誰もいないの？",
              .ko = "부도프: 너무 조용해요. 왜 역에 아무도 없어요?",
              .zhHant = "武多夫：好安靜啊，車站怎麼一個人也沒有？"}},
            {3,
             {.en = "Sheriff: A rockfall has blocked the line. No train has come for a week.",
              .zh = "警长：落石堵住了铁路，已经一个星期没来火车了。",
              .ja = "保安官：落石で線路がふさがって、一週間も汽車が来ないんだ。",
              .ko = "보안관: 낙석이 철길을 막아서 일주일째 기차가 안 온다네.",
              .zhHant = "警長：落石堵住了鐵路，已經一個星期沒來火車了。"}},
            {4,
             {.en = "Vudov: Lend me a hat, Sheriff. I'll clear the way!",
              .zh = "武多夫：警长，借我一顶帽子，我去把路打通！",
              .ja = "ヴドフ：保安官、帽子を貸して。ぼくが道を開けるよ！",
              .ko = "부도프: 보안관님, 모자 좀 빌려주세요. 제가 길을 뚫을게요!",
              .zhHant = "武多夫：警長，借我一頂帽子，我去把路打通！"}},
            {5,
             {.en = "Vudov: Boom! The rocks are gone, and I can hear the whistle!",
              .zh = "武多夫：轰！石头没了，我听见汽笛声了！",
              .ja = "ヴドフ：ドカーン！岩がなくなった。汽笛が聞こえるよ！",
              .ko = "부도프: 쾅! 바위가 사라졌어요. 기적 소리가 들려요!",
              .zhHant = "武多夫：轟！石頭沒了，我聽見汽笛聲了！"}},
            {6,
             {.en = "Sheriff: Keep the hat, deputy. You've earned it.",
              .zh = "警长：帽子归你了，副警长，这是你应得的。",
              .ja = "保安官：帽子は君のものだ、保安官助手。よくやった。",
              .ko = "보안관: 모자는 가지게, 부보안관. 그럴 자격이 있어.",
              .zhHant = "警長：帽子歸你了，副警長，這是你應得的。"}},
        },
    .steps = "1-15 16_0 16-18 19_0 19 20_0 20-45",
    .items = R"({
        "s02_p01_1_tnt_i.png":{
            "combine":["s01_p01_2_detonator_i.png"],
            "combineItem":["s02_p01_1_explosive_i.png"],
            "hints":["answer_39","hint_39"]},
        "s01_p01_2_detonator_i.png":{
            "combine":["s02_p01_1_tnt_i.png"],
            "combineItem":["s02_p01_1_explosive_i.png"],
            "hints":["answer_39","hint_39"]}})",
    .opening = {1, 2, 3, 4},
    .ending = {.node = "s02_p02_2_over", .lines = {{5}, {6, Ink::Yellow}}},
};

template RoomClass describe<West2023>();

}  // namespace vaultlark::rooms
