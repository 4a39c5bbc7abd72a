// A bedtime story: the inch-high boy who beat the red ghost.
#include "rooms/common/Room.h"
#include "rooms/games/AttackBar.h"

namespace vaultlark::rooms {

// Builds a room from a constant table that the class gives to install, with one attack bar game
// attached to s12_p00. The story numbers feed three places: 1 to 3 the opening, 4 to 6 the ending,
// and 7 a scene text that marks a jump in time. Two items can be joined into one, and the rule is
// stored under both of them.
class Inch : public RoomFrame<Inch> {
public:
    // The type is const, so code that receives the table can't adjust it for one room object;
    // state that changes during play has to live elsewhere.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// game takes only AttackBar here, with no setup argument, so the template's default applies; a
// room that needs other values would pass a constexpr setup as the second argument. Broom and
// dustpan name each other and share one result and the hints of step 9, so the rule reads the same
// from either item. Text 7 follows the ending texts in the list but is tied to s01_p01 by
// textCases, which shows that list order says nothing about when a text is used. The line breaks
// inside the raw string are part of it, and JSON allows them between tokens.
constinit const RoomSheet Inch::kSheet{
    .name = "Inch",
    .story =
        {
            {1,
             {.en = "Vudov: Uncle, I can't sleep. Will you tell me a story?",
              .zh = "武多夫：叔叔，我睡不着，给我讲个故事好吗？",
              .ja = "ヴドフ：おじさん、眠れないよ。お話を聞かせてくれる？",
              .ko = "부도프: 삼촌, 잠이 안 와요. 이야기 하나 해 주실래요?",
              .zhHant = "武多夫：叔叔，我睡不著，給我講個故事好嗎？"}},
            {2,
             {.en = "Uncle: All right. This is the tale of Issun Boshi.",
              .zh = "叔叔：好吧，就讲一寸法师的故事。",
              .ja = "おじさん：いいとも。一寸法師のお話をしよう。",
              .ko = "삼촌: 그래. 잇슨보시 이야기를 해 주마.",
              .zhHant = "叔叔：好吧，就講一寸法師的故事。"}},
            {3,
             {.en = "Uncle: Once upon a time, an old couple had a boy no taller than a thumb...",
              .zh = "叔叔：很久很久以前，一对老夫妇有了一个只有拇指那么高的孩子……",
              .ja = "おじさん：むかしむかし、おじいさんとおばあさんに、親指ほどの男の子が生まれました……",
              .ko = "삼촌: 옛날 옛적에 어느 노부부에게 엄지손가락만 한 아이가 태어났단다...",
              .zhHant = "叔叔：很久很久以前，一對老夫婦有了一個只有拇指那麼高的孩子……"}},
            {4,
             {.en =
                  "Uncle: In this way,Issun Boshi defeated the red ghost, and then became an excellent warrior. He finally married the princess.",
              .zh = "叔叔：就这样，一寸法师打败了赤鬼，成了一名出色的武士，最后和公主结了婚。",
              .ja = "おじさん：こうして一寸法師は赤鬼を退治して、立派な武士になり、お姫さまと結婚しました。",
              .ko =
                  "삼촌: 이렇게 잇슨보시는 빨간 도깨비를 물리치고 훌륭한 무사가 되어 마침내 공주와 결혼했단다.",
              .zhHant = "叔叔：就這樣，一寸法師打敗了赤鬼，成了一名出色的武士，最後和公主結了婚。"}},
            {5,
             {.en = "Vudov: Great, so can you tell me the story of momotaro?",
              .zh = "武多夫：太好了，那能再给我讲讲桃太郎的故事吗？",
              .ja = "ヴドフ：よかった！じゃあ、桃太郎のお話もしてくれる？",
              .ko = "부도프: 멋져요, 그럼 모모타로 이야기도 해 주실래요?",
              .zhHant = "武多夫：太好了，那能再給我講講桃太郎的故事嗎？"}},
            {6,
             {.en = "Uncle: Well, that's a long story, I'm so sleepy, let's talk about it next time.",
              .zh = "叔叔：嗯，那可说来话长了。我好困，下次再讲吧。",
              .ja = "おじさん：うーん、それは長いお話だ。もう眠いから、また今度にしよう。",
              .ko = "삼촌: 음, 그건 긴 이야기란다. 너무 졸리니 다음에 하자꾸나.",
              .zhHant = "叔叔：嗯，那可說來話長了。我好睏，下次再講吧。"}},
            {7,
             {.en = "A few years later...",
              .zh = "几年后……",
              .ja = "数年後……",
              .ko = "몇 년 후...",
              .zhHant = "幾年後……"}},
        },
    .labels = {{"4-6", "结束语"}},
    .steps = "1-39",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s00_p01_broom_i.png":{"combine":["s04_p02_3_dustpan_i.png"],
            "combineItem":["s04_p02_3_cleanset_i.png"],"hints":["hint_9","answer_9"]},
        "s04_p02_3_dustpan_i.png":{"combine":["s00_p01_broom_i.png"],
            "combineItem":["s04_p02_3_cleanset_i.png"],"hints":["hint_9","answer_9"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s01_p01", "s01_p01_hint", 7}},
    .ending = {.node = "s12_p03_over", .lines = {{4}, {5, Ink::Yellow}, {6}}},
    .games = {game<AttackBar>("s12_p00")},
};

// This names the class a second time, apart from the table's name field, so a room copied from
// this one needs both changed.
template RoomClass describe<Inch>();

}  // namespace vaultlark::rooms
