// Opening day on the ski slope, during the winter games.
#include "rooms/common/Room.h"
#include "rooms/games/DiceRace.h"

namespace vaultlark::rooms {

// The dice game is bound to its node by an entry in the sheet, so the class needs no override for
// it and stays as small as a room without games.
class Winter2022 : public RoomFrame<Winter2022> {
public:
    // The type is const and the definition is constinit, so the sheet is ready before any dynamic
    // initialization runs, whatever the order of the translation units.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Winter2022::kSheet{
    .name = "Winter2022",
    .story =
        {
            {1,
             {.en = "Vudov: The ski slope opens today!",
              .zh = "武多夫：滑雪场今天开放啦！",
              .ja = "ヴドフ：今日はスキー場のオープンの日だ！",
              .ko = "부도프: 오늘 스키장이 문을 열어요!",
              .zhHant = "武多夫：滑雪場今天開放啦！"}},
            {2,
             {.en = "Uncle: I hear that the winter games are being held here, too.",
              .zh = "叔叔：听说冬季运动会也在这里举行呢。",
              .ja = "おじさん：冬の競技大会もここで開かれるそうだよ。",
              .ko = "삼촌: 동계 대회도 여기서 열린다는구나.",
              .zhHant = "叔叔：聽說冬季運動會也在這裡舉行呢。"}},
            {3,
             {.en = "Vudov: Then let's get our gear and join in!",
              .zh = "武多夫：那我们快拿上装备去参加吧！",
              .ja = "ヴドフ：じゃあ、道具をそろえて参加しよう！",
              .ko = "부도프: 그럼 장비를 챙겨서 우리도 참가해요!",
              .zhHant = "武多夫：那我們快拿上裝備去參加吧！"}},
            {4,
             {.en = "Uncle: The game is finally over, amazing!",
              .zh = "叔叔：比赛终于结束了，真精彩！",
              .ja = "おじさん：ついに試合が終わったね。すばらしかった！",
              .ko = "삼촌: 드디어 경기가 끝났구나, 대단했어!",
              .zhHant = "叔叔：比賽終於結束了，真精彩！"}},
            {5,
             {.en =
                  "Vudov&Uncle: we hope that the athletes participating in the Winter Olympics can also achieve excellent results.",
              .zh = "武多夫和叔叔：希望参加冬奥会的运动员们也能取得优异的成绩。",
              .ja =
                  "ヴドフとおじさん：冬季オリンピックに出場する選手たちも、すばらしい成績を残せますように。",
              .ko = "부도프와 삼촌: 동계 올림픽에 참가하는 선수들도 좋은 성적을 거두길 바랍니다.",
              .zhHant = "武多夫和叔叔：希望參加冬奧會的運動員們也能取得優異的成績。"}},
        },
    .labels = {{"4-5", "结束语"}},
    .steps = "1-31",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s00_p01_broom_i.png":{"combine":["s04_p02_3_dustpan_i.png"],
            "combineItem":["s04_p02_3_cleanset_i.png"],"hints":["hint_9","answer_9"]},
        "s04_p02_3_dustpan_i.png":{"combine":["s00_p01_broom_i.png"],
            "combineItem":["s04_p02_3_cleanset_i.png"],"hints":["hint_9","answer_9"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s11_over", .lines = {{4}, {5, Ink::Yellow}}},
    .games = {game<DiceRace>("s02_p01_game")},
};

// Without this line the unit would not be made to emit describe for the room, as nothing else here
// uses it.
template RoomClass describe<Winter2022>();

}  // namespace vaultlark::rooms
