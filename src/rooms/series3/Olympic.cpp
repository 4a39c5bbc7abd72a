// A sports meeting whose trophy Uncle has lost.
#include "rooms/common/Room.h"
#include "rooms/games/BattleTimeline.h"
#include "rooms/games/PotionGame.h"

namespace vaultlark::rooms {

// Sets up the sports meeting, which has a potion game listed in its sheet and a battle started
// from code. The override installs the sheet first and then asks for the battle on the same room
// object.
class Olympic : public RoomFrame<Olympic> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override {
        install(*this, kSheet);
        // The battle has no entry in the sheet's games list, so this call is its only link to the
        // room; dropping it leaves the sheet looking complete.
        playBattleWhenShown(*this);
    }
};

constinit const RoomSheet Olympic::kSheet{
    .name = "Olympic",
    .story =
        {
            {1,
             {.en = "Vudov: The sports meeting is about to begin!",
              .zh = "武多夫：运动会马上就要开始了！",
              .ja = "ヴドフ：もうすぐ運動会が始まるよ！",
              .ko = "부도프: 이제 곧 운동회가 시작돼요!",
              .zhHant = "武多夫：運動會馬上就要開始了！"}},
            {2,
             {.en = "Uncle: Oh no, I've lost the trophy for the award ceremony.",
              .zh = "叔叔：糟了，我把颁奖用的奖杯弄丢了。",
              .ja = "おじさん：しまった、表彰式のトロフィーをなくしてしまった。",
              .ko = "삼촌: 이런, 시상식에 쓸 트로피를 잃어버렸구나.",
              .zhHant = "叔叔：糟了，我把頒獎用的獎盃弄丟了。"}},
            {3,
             {.en = "Vudov: Leave it to the great detective Vudov. I'll find it!",
              .zh = "武多夫：交给大侦探武多夫吧，我一定能找到！",
              .ja = "ヴドフ：名探偵ヴドフにまかせて。きっと見つけるよ！",
              .ko = "부도프: 명탐정 부도프에게 맡기세요. 꼭 찾아낼게요!",
              .zhHant = "武多夫：交給大偵探武多夫吧，我一定能找到！"}},
            {4,
             {.en = "Uncle and Vudov: The games are over, but keep exercising, everyone!",
              .zh = "叔叔和武多夫：运动会结束了，但大家要坚持锻炼哦！",
              .ja = "おじさんとヴドフ：運動会は終わったけれど、みんな運動を続けようね！",
              .ko = "삼촌과 부도프: 운동회는 끝났지만, 여러분 모두 운동은 계속하세요!",
              .zhHant = "叔叔和武多夫：運動會結束了，但大家要堅持鍛鍊哦！"}},
        },
    .labels = {{"4", "结束语"}},
    .steps = "1-31",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s02_p03_3_basketball_i.png":{"pop":["s02_p03_3_basketball"]},
        "s00_p04_1_2_part_i.png":{"combine":["s05_p01_feather_i.png"],"combineItem":["s00_p04_1_2_part_badminton_i.png"],"hints":["hint_25","answer_25"]},
        "s05_p01_feather_i.png":{"combine":["s00_p04_1_2_part_i.png"],"combineItem":["s00_p04_1_2_part_badminton_i.png"],"hints":["hint_25","answer_25"]},
        "s07_p02_1_football_i.png":{"pop":["s07_p02_1_football"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s02_p06_over", .lines = {{4}}, .form = EndingForm::Animated},
    .games = {game<PotionGame>("s03_p02_1")},
};

template RoomClass describe<Olympic>();

}  // namespace vaultlark::rooms
