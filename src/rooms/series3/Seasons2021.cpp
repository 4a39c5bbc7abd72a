// A boy and a girl by a river, through the seasons of their lives.
#include "rooms/common/Room.h"
#include "rooms/games/PotionGame.h"

namespace vaultlark::rooms {

// Sets up the river room from a constant sheet, which differs from a plain one in naming its first
// scene outright. The override passes it to install, and the potion game comes along as a sheet
// entry.
class Seasons2021 : public RoomFrame<Seasons2021> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Seasons2021::kSheet{
    .name = "Seasons2021",
    .story =
        {
            {1,
             {.en = "Vudov: Why is that little girl by the river so sad?",
              .zh = "武多夫：河边的那个小女孩为什么这么难过？",
              .ja = "ヴドフ：川辺のあの子は、どうしてあんなに悲しそうなんだろう？",
              .ko = "부도프: 강가의 저 여자아이는 왜 저렇게 슬퍼 보일까?",
              .zhHant = "武多夫：河邊的那個小女孩為什麼這麼難過？"}},
            {2,
             {.en = "The seasons turned, and the years flowed by like the river.",
              .zh = "四季轮转，岁月像河水一样流过。",
              .ja = "季節はめぐり、年月は川のように流れていった。",
              .ko = "계절은 돌고, 세월은 강물처럼 흘러갔다.",
              .zhHant = "四季輪轉，歲月像河水一樣流過。"}},
            {3,
             {.en = "Vudov: Was it all a dream? It felt like a whole lifetime.",
              .zh = "武多夫：原来是一场梦吗？好像过完了一辈子。",
              .ja = "ヴドフ：夢だったのかな。一生分の長さに感じたよ。",
              .ko = "부도프: 다 꿈이었나? 한평생을 산 것 같아.",
              .zhHant = "武多夫：原來是一場夢嗎？好像過完了一輩子。"}},
            {4,
             {.en = "The spring wind rose, and the little windmill began to turn again.",
              .zh = "春风吹起，小风车又转了起来。",
              .ja = "春風が吹いて、小さな風車がまた回りはじめた。",
              .ko = "봄바람이 불어와 작은 바람개비가 다시 돌기 시작했다.",
              .zhHant = "春風吹起，小風車又轉了起來。"}},
        },
    .labels = {{"1", "开场语"}, {"2", "转场语"}, {"3", "结束语"}, {"4", "结束语（旁白）"}},
    .steps = "1-36",
    .omittedTexts = {"hint_text"},
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s00_p01_1_1_windmill1_i.png":{"combine":["s03_p01_2_windmill2_i.png"],"combineItem":["s03_p01_2_windmill_i.png"],"hints":["hint_7","answer_7"]},
        "s03_p01_2_windmill2_i.png":{"combine":["s00_p01_1_1_windmill1_i.png"],"combineItem":["s03_p01_2_windmill_i.png"],"hints":["hint_7","answer_7"]}})",
    .firstScene = "s00_startAnim",
    .opening = {1},
    .ending = {.node = "s06_p01_over", .lines = {{3}, {4}}, .form = EndingForm::Animated},
    .games = {game<PotionGame>("s03_p02_1")},
};

template RoomClass describe<Seasons2021>();

}  // namespace vaultlark::rooms
