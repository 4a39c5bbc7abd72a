// Cast away on a desert island.
#include "rooms/common/Room.h"
#include "rooms/games/ShakeDetector.h"

namespace vaultlark::rooms {

class Island2020 : public RoomFrame<Island2020> {
public:
    static const RoomSheet kSheet;

    // Being static constexpr gives this both a fixed value and static storage, which lets game<>
    // take it as a template argument. The widget name starts with s01_p05, the same id that the
    // games entry is given, so the two should be changed together.
    static constexpr ShakeFeedback kFeedback{.wobblingWidget = "s01_p05_bg"};

    // Needs no extra call for the shake game, because kSheet already carries it.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Island2020::kSheet{
    .name = "Island2020",
    .story =
        {
            {1,
             {.en = "Vudov: Our boat has drifted away!",
              .zh = "武多夫：我们的船漂走了！",
              .ja = "ヴドフ：ボートが流されちゃった！",
              .ko = "부도프: 우리 배가 떠내려갔어요!",
              .zhHant = "武多夫：我們的船漂走了！"}},
            {2,
             {.en = "Uncle: And nobody lives on this island.",
              .zh = "叔叔：而且这座岛上没有人住。",
              .ja = "おじさん：しかもここは無人島だ。",
              .ko = "삼촌: 게다가 이 섬에는 아무도 살지 않는구나.",
              .zhHant = "叔叔：而且這座島上沒有人住。"}},
            {3,
             {.en = "Vudov: Let's find a way to call for help.",
              .zh = "武多夫：我们想办法求救吧。",
              .ja = "ヴドフ：助けを呼ぶ方法を探そう。",
              .ko = "부도프: 도움을 청할 방법을 찾아봐요.",
              .zhHant = "武多夫：我們想辦法求救吧。"}},
            {4,
             {.en = "Vudov: There's a ship, far out at sea!",
              .zh = "武多夫：远处的海上有艘船！",
              .ja = "ヴドフ：沖のほうに船が見えるよ！",
              .ko = "부도프: 저 멀리 바다에 배가 있어요!",
              .zhHant = "武多夫：遠處的海上有艘船！"}},
            {5,
             {.en = "Uncle: They have seen our signal. We're saved!",
              .zh = "叔叔：他们看到信号了，我们得救了！",
              .ja = "おじさん：合図に気づいてくれた。助かったぞ！",
              .ko = "삼촌: 우리 신호를 봤구나. 이제 살았다!",
              .zhHant = "叔叔：他們看到信號了，我們得救了！"}},
            {6,
             {.en = "Vudov: I was just starting to like it here.",
              .zh = "武多夫：我才刚喜欢上这里呢。",
              .ja = "ヴドフ：この島が好きになってきたところなのに。",
              .ko = "부도프: 이제 막 여기가 좋아지려던 참인데요.",
              .zhHant = "武多夫：我才剛喜歡上這裡呢。"}},
            {7,
             {.en = "Uncle: We'll come back, and tie the boat up properly.",
              .zh = "叔叔：下次再来，一定把船拴好。",
              .ja = "おじさん：また来よう。今度はボートをしっかりつないでね。",
              .ko = "삼촌: 또 오자. 그때는 배를 꼭 묶어 두고.",
              .zhHant = "叔叔：下次再來，一定把船拴好。"}},
        },
    .labels = {{"1-3", "开场语"}, {"4-7", "结束语"}},
    .steps = "1-49",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s04_p02_3_ladder_i.png":{"pop":["s04_p02_3_ladder"]},
        "s00_p08_1_gas_i.png":{"combine":["s05_p05_flamer0_i.png"],"combineItem":["s00_p08_1_flamer1_i.png"],"hints":["hint_22","answer_22"]},
        "s05_p05_flamer0_i.png":{"combine":["s00_p08_1_gas_i.png"],"combineItem":["s00_p08_1_flamer1_i.png"],"hints":["hint_22","answer_22"]},
        "s04_p01_1_shell1_i.png":{"pop":["s04_p01_1_shell1"]},
        "s02_p05_box_i.png":{"pop":["s02_p05_box"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s02_p05_over",
               .lines = {{4}, {5, Ink::Yellow}, {6}, {7, Ink::Yellow}},
               .form = EndingForm::Animated},
    .games = {game<ShakeDetector, kFeedback>("s01_p05")},
};

// Comes after the definition of kSheet, so the whole room is known to the compiler at this point.
template RoomClass describe<Island2020>();

}  // namespace vaultlark::rooms
