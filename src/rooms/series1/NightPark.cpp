// An amusement park after dark.
#include "rooms/common/Room.h"
#include "rooms/games/Fireworks.h"
#include "rooms/games/FlowerLock.h"

namespace vaultlark::rooms {

// Runs the NightPark room from its sheet and adds fireworks to five scenes in two ways. In s00 to
// s03 they depend on a requirement and use kOverThePark; in s05 they are unconditional and use
// kSpelling, which carries letter pictures.
class NightPark : public NamedRoomFrame<NightPark> {
public:
    static const RoomSheet kSheet;

    static constexpr FireworksSetup kOverThePark{.x = {380, 380}, .launchY = 1005, .burstY = {1200, 250}};
    // Must be declared before kSpelling, whose initialiser names it. The order of the entries is
    // R, E, W, A.
    static constexpr const char* kLetters[] = {"img/items/s05_fire_R.jpg", "img/items/s05_fire_E.jpg",
                                               "img/items/s05_fire_W.jpg", "img/items/s05_fire_A.jpg"};
    static constexpr FireworksSetup kSpelling{
        .x = {233, 517}, .launchY = 300, .burstY = {667, 400}, .burstScale = 1.5F, .letters = kLetters};

    void setupStaticVars() override {
        install(*this, kSheet);
        // The callbacks outlive the loop, so each one copies the name pointer. It points to a
        // string literal and stays valid; a capture by reference would dangle.
        for (const char* name : {"s00", "s01", "s02", "s03"}) {
            whenShown(name, [this, name](Node& scene) {
                // Checked when the scene is shown, not during setup, so a requirement met later in
                // play still counts.
                if (isRequirementMet("s05canplayfireworks"))
                    attach<Fireworks>(*this, &scene, name, kOverThePark);
            });
        }
        whenShown("s05", [this](Node& scene) { attach<Fireworks>(*this, &scene, "s05", kSpelling); });
    }
};

// The order of steps is not numeric: 38 comes between 23 and 24, 39 between 27 and 28, and 4-7
// only after 34. Spelled out, the list holds each number from 1 to 39 once, so a step that is
// moved must also be taken out of its old range. Steps 25, 27 and 33 are listed under both hints
// and answers; step 2 is in neither.
constinit const RoomSheet NightPark::kSheet{
    .name = "NightPark",
    .story =
        {
            {1,
             {.en = "Uncle: The amusement park stays open late today.",
              .zh = "叔叔：今天游乐园开到很晚。",
              .ja = "おじさん：今日は遊園地が夜まで開いているよ。",
              .zhHant = "叔叔：今天遊樂園開到很晚。"}},
            {2,
             {.en = "Vudov: All the lights are so pretty!",
              .zh = "武多夫：这些灯真漂亮！",
              .ja = "ヴドフ：イルミネーションがきれい！",
              .zhHant = "武多夫：這些燈真漂亮！"}},
            {3,
             {.en = "Uncle: They say that there's a secret written in the fireworks.",
              .zh = "叔叔：听说烟花里藏着一个秘密。",
              .ja = "おじさん：花火には秘密が隠されているらしいよ。",
              .zhHant = "叔叔：聽說煙花裡藏著一個秘密。"}},
            {4,
             {.en = "Vudov: The gate is shut. There must be a way to open it.",
              .zh = "武多夫：大门关着，一定有办法打开。",
              .ja = "ヴドフ：ゲートが閉まってる。開ける方法があるはずだ。",
              .zhHant = "武多夫：大門關著，一定有辦法打開。"}},
            {5,
             {.en = "Uncle: What a night! Now let's go home.",
              .zh = "叔叔：多棒的夜晚啊！我们回家吧。",
              .ja = "おじさん：すてきな夜だったね！さあ、帰ろう。",
              .zhHant = "叔叔：多棒的夜晚啊！我們回家吧。"}},
        },
    .hasKorean = false,
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5", "结束语"}},
    .steps = "1-3 8-23 38 24-27 39 28-32 37 33 34 4-7 35 36",
    .pictures = {.hints = "25 27 33",
                 .answers = "1 3 7 8 10 11 13-22 24 25 27-31 33-37",
                 .extension = ".png"},
    .items = R"({
        "s03_3_p03_clip_i.png":{"pop":["s03_3_p03_clip_item"]},
        "s00_3_p01_lockbox_i.png":{"pop":["s00_3_p01_lockbox_item"]},
        "s02_3_mimabox_i.png":{"pop":["s02_3_mimabox_item"]},
        "s03_3_p03_clipPaper_i.png":{"pop":["s03_3_p03_clipPaper_item"]}})",
    .opening = {1, 2, 3, 4},
    .textCases = {{"s03_4", "s03_p04_hint", 4}},
    .ending = {.node = "s03_4_over", .lines = {{5, Ink::Yellow}}, .form = EndingForm::Animated},
    .games = {game<FlowerLock>(FlowerLock::kName)},
};

// Generates describe for NightPark in the unit that defines its sheet.
template RoomClass describe<NightPark>();

}  // namespace vaultlark::rooms
