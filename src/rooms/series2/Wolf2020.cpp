// Something howls in the wood.
#include "rooms/common/Room.h"
#include "rooms/games/ShakeDetector.h"

namespace vaultlark::rooms {

// Sets up the wolf room from a constant sheet and adds a shake game that carries its own feedback
// settings. The settings reach the game as a template argument inside the sheet, so the override
// has nothing to wire by hand and only calls install.
class Wolf2020 : public RoomFrame<Wolf2020> {
public:
    static const RoomSheet kSheet;

    // Being a template argument of game, this has to be a compile-time constant with static
    // storage. As a static constexpr member it is implicitly inline and needs no definition
    // outside the class, unlike kSheet.
    static constexpr ShakeFeedback kFeedback{.animation = "anim_s03_p03_shake"};

    void setupStaticVars() override { install(*this, kSheet); }
};

// Step order is written out and is not numeric at the end: 32_1 comes before 32, so sorting the
// string would change the sequence. In the ending, ink is set line by line; 5 and 7, both spoken
// by Uncle, are yellow, while 4 and 6 name no ink and take the default.
constinit const RoomSheet Wolf2020::kSheet{
    .name = "Wolf2020",
    .story =
        {
            {1,
             {.en = "Vudov: Did you hear that howling?",
              .zh = "武多夫：你听到那声嚎叫了吗？",
              .ja = "ヴドフ：いまの遠ぼえ、聞こえた？",
              .ko = "부도프: 저 울음소리 들었어요?",
              .zhHant = "武多夫：你聽到那聲嚎叫了嗎？"}},
            {2,
             {.en = "Uncle: They say that a wolf lives in this wood.",
              .zh = "叔叔：听说这片森林里住着一只狼。",
              .ja = "おじさん：この森にはオオカミがいるそうだよ。",
              .ko = "삼촌: 이 숲에 늑대가 산다고 하더구나.",
              .zhHant = "叔叔：聽說這片森林裡住著一隻狼。"}},
            {3,
             {.en = "Vudov: It sounds sad. Let's go and see.",
              .zh = "武多夫：它听起来很难过，我们去看看吧。",
              .ja = "ヴドフ：悲しそうな声だね。見に行こう。",
              .ko = "부도프: 슬프게 들려요. 가 봐요.",
              .zhHant = "武多夫：它聽起來很難過，我們去看看吧。"}},
            {4,
             {.en = "Vudov: The wolf is only a cub!",
              .zh = "武多夫：原来只是一只小狼！",
              .ja = "ヴドフ：オオカミって、まだ子どもだったんだ！",
              .ko = "부도프: 늑대가 아직 새끼예요!",
              .zhHant = "武多夫：原來只是一隻小狼！"}},
            {5,
             {.en = "Uncle: The poor thing was lost and hungry.",
              .zh = "叔叔：可怜的小家伙迷了路，还饿着肚子。",
              .ja = "おじさん：かわいそうに、迷子でおなかをすかせていたんだね。",
              .ko = "삼촌: 가엾게도 길을 잃고 배가 고팠구나.",
              .zhHant = "叔叔：可憐的小傢伙迷了路，還餓著肚子。"}},
            {6,
             {.en = "Vudov: Look, here comes its mother.",
              .zh = "武多夫：快看，它妈妈来了。",
              .ja = "ヴドフ：見て、お母さんが来たよ。",
              .ko = "부도프: 보세요, 엄마 늑대가 와요.",
              .zhHant = "武多夫：快看，它媽媽來了。"}},
            {7,
             {.en = "Uncle: Then it's time for us to go. Quietly!",
              .zh = "叔叔：那我们该走了，轻一点！",
              .ja = "おじさん：それなら帰る時間だ。そうっとね！",
              .ko = "삼촌: 그럼 우리는 가야겠다. 조용히!",
              .zhHant = "叔叔：那我們該走了，輕一點！"}},
        },
    .labels = {{"1-3", "开场语"}, {"4-7", "结束语"}},
    .steps = "1-31 32_1 32 33",
    .pictures = {.hints = kNoStep},
    .items = R"({"s02_p01_potato_i.png":{"pop":["s02_p01_potato"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s04_p06_over",
               .lines = {{4}, {5, Ink::Yellow}, {6}, {7, Ink::Yellow}},
               .form = EndingForm::Animated},
    .games = {game<ShakeDetector, kFeedback>("s03_p03_shake")},
};

// A program may hold only one explicit instantiation of describe for a given class, so this line
// must not be repeated elsewhere.
template RoomClass describe<Wolf2020>();

}  // namespace vaultlark::rooms
