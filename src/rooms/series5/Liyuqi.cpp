// Children's Day: find the camera while the carp flags go up outside.
#include "rooms/common/Room.h"
#include "rooms/games/ClawMachine.h"

namespace vaultlark::rooms {

// Joins a constant room table to a claw machine setup and passes the table to install in its
// single override. The setup goes into the games list as a template argument, next to the scene
// name the game belongs to. The opening uses texts 1 and 2, the ending 3 to 5.
class Liyuqi : public RoomFrame<Liyuqi> {
public:
    static const RoomSheet kSheet;
    // columnStep changes x alone, by 80, while rowStep changes both axes, by 10 and -12, so the
    // grid is slanted and a row can't be described by y only. The answer is a string of five
    // digits, 3, 0, 3, 2, 1, in which 0 counts as a digit like the others. scriptScene repeats the
    // name given to game below, and the two have to be changed together.
    static constexpr ClawSetup kClaw{
        .answer = "30321",
        .grid = {.home = {375, 1080}, .columnStep = {80, 0}, .rowStep = {10, -12}},
        .clawRestY = 300,
        .swings = 0,
        .prize = {.node = "s06_p09_wawa_1", .dropY = -382, .dropSeconds = 1},
        .scriptScene = "n93_j91_5",
    };

    void setupStaticVars() override { install(*this, kSheet); }
};

// Step 8_1 sits between 8 and 9, so as inclusive ranges the list names 8 + 1 + 28 = 37 steps while
// its highest number is 36.
constinit const RoomSheet Liyuqi::kSheet{
    .name = "Liyuqi",
    .story =
        {
            {1,
             {.en = "Uncle: It's Children's Day! I'll hang up the carp flags, and you fetch the camera.",
              .zh = "叔叔：今天是儿童节！我去挂鲤鱼旗，你去把相机拿来。",
              .ja = "おじさん：今日はこどもの日だ！こいのぼりを揚げるから、カメラを持ってきておくれ。",
              .ko = "삼촌: 오늘은 어린이날이야! 나는 잉어 깃발을 달 테니 너는 카메라를 가져오렴.",
              .zhHant = "叔叔：今天是兒童節！我去掛鯉魚旗，你去把相機拿來。"}},
            {2,
             {.en = "Vudov: OK! Now, where did we put it?",
              .zh = "武多夫：好！可是相机放在哪儿了呢？",
              .ja = "ヴドフ：うん！でも、どこにしまったっけ？",
              .ko = "부도프: 네! 그런데 어디에 뒀더라?",
              .zhHant = "武多夫：好！可是相機放在哪兒了呢？"}},
            {3,
             {.en = "Vudov: Oh, I got it!",
              .zh = "武多夫：啊，找到了！",
              .ja = "ヴドフ：あっ、見つけた！",
              .ko = "부도프: 아, 찾았다!",
              .zhHant = "武多夫：啊，找到了！"}},
            {4,
             {.en = "Uncle: Vudov, come out! The flags have been hanged!",
              .zh = "叔叔：武多夫，快出来！鲤鱼旗挂好了！",
              .ja = "おじさん：ヴドフ、出ておいで！こいのぼりが揚がったよ！",
              .ko = "삼촌: 부도프, 나와 보렴! 깃발을 다 달았단다!",
              .zhHant = "叔叔：武多夫，快出來！鯉魚旗掛好了！"}},
            {5,
             {.en = "Vudov: Coming!",
              .zh = "武多夫：来啦！",
              .ja = "ヴドフ：今行くよ！",
              .ko = "부도프: 가요!",
              .zhHant = "武多夫：來啦！"}},
        },
    .labels = {{"3-5", "结束语"}},
    .steps = "1-8 8_1 9-36",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s00_p02_2_mimahe_i.png":{"pop":["s00_p02_2_mimahe"]},
        "s03_p01_2_3_heihuzi_i.png":{"pop":["s03_p01_2_3_heihuzi"]}})",
    .reloadsSpriteSheets = true,
    .opening = {1, 2},
    .ending = {.node = "s00_p02_2_mimahe_over", .lines = {{3}, {4, Ink::Yellow}, {5}}},
    .games = {game<ClawMachine, kClaw>("n93_j91_5")},
};

template RoomClass describe<Liyuqi>();

}  // namespace vaultlark::rooms
