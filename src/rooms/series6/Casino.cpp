// A holiday visit to a casino.
#include "rooms/common/Room.h"
#include "rooms/games/LightPattern.h"

namespace vaultlark::rooms {

// The light game is added by code when its popup opens, and not by an entry in the sheet. The
// class therefore overrides popNode besides the usual setup.
class Casino : public RoomFrame<Casino> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }

    // The base opens the popup first, because the game is attached to the node that this call
    // returns. The caller gets that same node back, whatever the name.
    Node* popNode(const std::string& name) override {
        // The call is qualified with MainScene; a plain popNode(name) would call this override
        // again without end.
        Node* popUp = MainScene::popNode(name);
        // The comparison is exact, so a longer name that merely starts the same way does not get
        // the game.
        if (name == "s00_p03_2") attach<LightPattern>(*this, popUp, name);
        return popUp;
    }
};

constinit const RoomSheet Casino::kSheet{
    .name = "Casino",
    .story =
        {
            {1,
             {.en = "Uncle: It's a holiday, let's go to Macau for a trip together!",
              .zh = "叔叔：放假了，我们一起去澳门旅行吧！",
              .ja = "おじさん：休みだし、一緒にマカオへ旅行に行こう！",
              .ko = "삼촌: 휴일이니 함께 마카오로 여행 가자!",
              .zhHant = "叔叔：放假了，我們一起去澳門旅行吧！"}},
            {2,
             {.en = "Vudov: I heard that Macau is known for its gambling.",
              .zh = "武多夫：听说澳门的博彩很有名。",
              .ja = "ヴドフ：マカオはカジノで有名なんだってね。",
              .ko = "부도프: 마카오는 도박으로 유명하대요.",
              .zhHant = "武多夫：聽說澳門的博彩很有名。"}},
            {3,
             {.en = "Uncle: Then let's check out the casino for the experience!",
              .zh = "叔叔：那我们就去赌场见识一下吧！",
              .ja = "おじさん：じゃあ、記念にカジノをのぞいてみよう！",
              .ko = "삼촌: 그럼 경험 삼아 카지노를 구경해 보자!",
              .zhHant = "叔叔：那我們就去賭場見識一下吧！"}},
            {4,
             {.en = "Uncle: I was very lucky today, I won a lot of money!",
              .zh = "叔叔：今天运气真好，赢了不少钱！",
              .ja = "おじさん：今日はついていたな、大勝ちだ！",
              .ko = "삼촌: 오늘은 운이 아주 좋아서 돈을 많이 땄구나!",
              .zhHant = "叔叔：今天運氣真好，贏了不少錢！"}},
            {5,
             {.en = "(Please avoid excessive gambling!)",
              .zh = "（请勿沉迷赌博！）",
              .ja = "（ギャンブルはほどほどに！）",
              .ko = "(과도한 도박은 삼가세요!)",
              .zhHant = "（請勿沉迷賭博！）"}},
            {6, {.en = "odd", .zh = "单", .ja = "奇数", .ko = "홀", .zhHant = "單"}},
            {7, {.en = "even", .zh = "双", .ja = "偶数", .ko = "짝", .zhHant = "雙"}},
        },
    .labels = {{"6-7", "锁上多语言对应"}},
    .steps = "1-34",
    .items = R"({
        "s05_p04_bottle_i.png":{"pop":["s05_p04_bottle"]},
        "s02_p01_1_compass_i.png":{"pop":["s02_p01_1_compass"]}})",
    .opening = {1, 2, 3},
    .buttonTitles = {{"s03_p02_3_lock", "s03_p02_3_btn_0", 6}, {"s03_p02_3_lock", "s03_p02_3_btn_1", 7}},
    .ending = {.node = "s03_p03_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Emits describe for this class; the override of popNode needs no mention here.
template RoomClass describe<Casino>();

}  // namespace vaultlark::rooms
