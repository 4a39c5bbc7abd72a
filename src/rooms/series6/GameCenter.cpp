// A day off at the new amusement arcade.
#include "rooms/common/Room.h"
#include "rooms/games/ClawMachine.h"

namespace vaultlark::rooms {

// Defines a room that carries a claw machine game besides its story and steps. Two constants work
// together: kClaw holds the settings of the game, and kSheet names kClaw in its games list and
// ties the game to a node. At run time setupStaticVars gives install the sheet, and the game entry
// travels inside it.
class GameCenter : public RoomFrame<GameCenter> {
public:
    static const RoomSheet kSheet;
    // Being constexpr, this member is defined here and needs no definition outside the class,
    // unlike kSheet. The grid is a start point and two steps: one column on from (310, 1237) is
    // (420, 1237), and one row on is (320, 1222), so rows lean slightly to the right as y falls.
    // Moving home shifts the whole grid.
    static constexpr ClawSetup kClaw{
        .answer = "30032",
        .requirements = {"p_s03_p03", "p_s04_open"},
        .grid = {.home = {310, 1237}, .columnStep = {110, 0}, .rowStep = {10, -15}},
        .clawRestY = 367,
        .swings = 1,
        .prize = {.node = "s06_p09_wawa_1", .dropY = -300, .dropSeconds = 1},
    };

    void setupStaticVars() override { install(*this, kSheet); }
};

// kClaw is a template argument of game, so its value is fixed at compile time and can't be changed
// per object. It needs no class prefix because this initializer is looked up in the scope of
// GameCenter.
constinit const RoomSheet GameCenter::kSheet{
    .name = "GameCenter",
    .story =
        {
            {1,
             {.en = "Vudov: Huh! It's the rest day, um... what are you going to do?",
              .zh = "武多夫：哈！今天休息，嗯……做点什么好呢？",
              .ja = "ヴドフ：ふう！今日はお休みだ。えっと……何をしようか？",
              .ko = "부도프: 와! 쉬는 날이에요. 음... 뭐 할까요?",
              .zhHant = "武多夫：哈！今天休息，嗯……做點什麼好呢？"}},
            {2,
             {.en =
                  "Uncle: I heard from a friend that there is a newly opened video game mall nearby, why don't you go and have a look?",
              .zh = "叔叔：听朋友说附近新开了一家电玩城，要不要去看看？",
              .ja = "おじさん：近くに新しいゲームセンターができたと友人から聞いたよ。行ってみないかい？",
              .ko = "삼촌: 친구한테 들었는데 근처에 오락실이 새로 생겼대. 한번 가 볼래?",
              .zhHant = "叔叔：聽朋友說附近新開了一家電玩城，要不要去看看？"}},
            {3,
             {.en = "Vudov: Wow!",
              .zh = "武多夫：哇！",
              .ja = "ヴドフ：わあ！",
              .ko = "부도프: 와!",
              .zhHant = "武多夫：哇！"}},
            {4,
             {.en = "Uncle: How do you feel?",
              .zh = "叔叔：感觉怎么样？",
              .ja = "おじさん：どうだった？",
              .ko = "삼촌: 어땠니?",
              .zhHant = "叔叔：感覺怎麼樣？"}},
            {5,
             {.en = "Vudov: How interesting! Next time, invite friends to play together!",
              .zh = "武多夫：真有意思！下次叫上朋友一起来玩！",
              .ja = "ヴドフ：すごく楽しかった！今度は友だちを誘って一緒に遊ぼう！",
              .ko = "부도프: 정말 재미있어요! 다음에는 친구들도 불러서 같이 놀아요!",
              .zhHant = "武多夫：真有意思！下次叫上朋友一起來玩！"}},
        },
    .steps = "1-34",
    .items = R"({"s00_p02_1_box_i.png":{"pop":["s00_p02_1_box"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s02_p02_over", .lines = {{4}, {5, Ink::Yellow}}},
    .games = {game<ClawMachine, kClaw>("s03_p01_3")},
};

template RoomClass describe<GameCenter>();

}  // namespace vaultlark::rooms
