// A café spaceship that has run out of coffee beans.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// LastPosRoom is passed as a second argument to RoomFrame, so this room has a different base from
// those that give only their own type. Dropping it still changes the base even though nothing else
// in the class would look different.
class Cafe2024 : public RoomFrame<Cafe2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Helmet and spacesuit point at each other under combine and agree on the result,
// s01_p02_1_3_newspacesuit_i.png, and on answer_22 and hint_22. Take the helmet as a start: its
// entry names the spacesuit, whose own entry leads back to the same new suit. Keep the two in step
// when renaming an image, since each file name appears both as a key and as a value. The remote
// control only has a pop entry. Ending shows 4 in the default ink and 5 in yellow.
constinit const RoomSheet Cafe2024::kSheet{
    .name = "Cafe2024",
    .story =
        {
            {1,
             {.en =
                  "Vudov:Report, team members are injured. There's an unmanned commercial spaceship here, requesting a break, report over.",
              .zh = "武多夫：报告，有队员受伤。这里有一艘无人商业飞船，请求休整，报告完毕。",
              .ja = "ヴドフ：報告、隊員が負傷しました。無人の商業宇宙船を発見、休憩を求めます。以上。",
              .ko =
                  "부도프: 보고합니다, 대원들이 다쳤습니다. 무인 상업 우주선이 있어 휴식을 요청합니다. 이상.",
              .zhHant = "武多夫：報告，有隊員受傷。這裡有一艘無人商業飛船，請求休整，報告完畢。"}},
            {2,
             {.en = "Captain:Permission granted for a break.",
              .zh = "舰长：批准休整。",
              .ja = "艦長：休憩を許可する。",
              .ko = "함장: 휴식을 허가한다.",
              .zhHant = "艦長：批准休整。"}},
            {3,
             {.en = "Vudov:It seems the café here has run out of coffee beans",
              .zh = "武多夫：这里的咖啡馆好像没有咖啡豆了",
              .ja = "ヴドフ：ここのカフェはコーヒー豆を切らしているみたいだ",
              .ko = "부도프: 이 카페는 원두가 다 떨어진 것 같네",
              .zhHant = "武多夫：這裡的咖啡館好像沒有咖啡豆了"}},
            {4,
             {.en =
                  "Vudov:Report, the café spaceship is back in business, and the team members have recovered.",
              .zh = "武多夫：报告，咖啡馆飞船已恢复营业，队员们也都康复了。",
              .ja = "ヴドフ：報告、カフェ宇宙船は営業を再開し、隊員も回復しました。",
              .ko = "부도프: 보고합니다, 카페 우주선이 영업을 재개했고 대원들도 회복했습니다.",
              .zhHant = "武多夫：報告，咖啡館飛船已恢復營業，隊員們也都康復了。"}},
            {5,
             {.en = "Captain:Great, let's continue our mission. The goal is to return to Earth!",
              .zh = "舰长：很好，继续执行任务。目标是返回地球！",
              .ja = "艦長：よし、任務を続行する。目標は地球への帰還だ！",
              .ko = "함장: 좋다, 임무를 계속한다. 목표는 지구 귀환이다!",
              .zhHant = "艦長：很好，繼續執行任務。目標是返回地球！"}},
        },
    .steps = "1-37",
    .items = R"({
        "s02_p02_2_helmet_i.png":{
            "combine":["s01_p02_1_3_spacesuit_i.png"],
            "combineItem":["s01_p02_1_3_newspacesuit_i.png"],
            "hints":["answer_22","hint_22"]},
        "s01_p02_1_3_spacesuit_i.png":{
            "combine":["s02_p02_2_helmet_i.png"],
            "combineItem":["s01_p02_1_3_newspacesuit_i.png"],
            "hints":["answer_22","hint_22"]},
        "s00_p02_3_2_2_remotecontrol_i.png":{"pop":["s00_p02_3_2_2_remotecontrol"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s00_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Must stay inside vaultlark::rooms, where the unqualified names describe, RoomClass and Cafe2024
// are looked up.
template RoomClass describe<Cafe2024>();

}  // namespace vaultlark::rooms
