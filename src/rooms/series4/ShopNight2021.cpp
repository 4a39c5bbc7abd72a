// The shopping street by night, and fireworks from a cannon.
#include "rooms/common/Room.h"
#include "rooms/games/FireworkCannon.h"
#include "rooms/games/MemoryGame.h"
#include "rooms/series4/Arcade.h"

namespace vaultlark::rooms {

// Runs a room with three minigames that are set up in two ways. The memory game and the claw
// machine are listed in the sheet that install receives, while the cannon is attached by a
// callback registered for its node. The callback works on the room itself, so the room must still
// exist when it runs.
class ShopNight2021 : public RoomFrame<ShopNight2021> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override {
        install(*this, kSheet);
        // Attaching waits until whenShown calls back, which also supplies the node that the cannon
        // needs. The lambda captures just this; kCannon is static and needs no capture.
        whenShown(kCannon, [this](Node& node) { attach<FireworkCannon>(*this, &node, kCannon); });
    }

private:
    // The same name is used to wait for the node and to attach the game, so the two cannot drift
    // apart. The sheet's ending node, s00_p04_over, begins with this name but is spelled out
    // separately.
    static constexpr char kCannon[] = "s00_p04";

    static constexpr List<const char*> kClawNeeds{"p_s04_p01_mark"};
    static constexpr ClawSetup kClaw = arcadeClaw("023130", kClawNeeds);
};

constinit const RoomSheet ShopNight2021::kSheet{
    .name = "ShopNight2021",
    .story =
        {
            {1,
             {.en = "Vudov: The street is so busy tonight!",
              .zh = "武多夫：今晚街上好热闹啊！",
              .ja = "ヴドフ：今夜の商店街はにぎやかだね！",
              .ko = "부도프: 오늘 밤은 거리가 정말 북적이네요!",
              .zhHant = "武多夫：今晚街上好熱鬧啊！"}},
            {2,
             {.en = "Summer is nearly over. Let's see it off with a fireworks show!",
              .zh = "夏天快结束了，我们办一场烟花大会来送别它吧！",
              .ja = "もうすぐ夏も終わりだ。花火大会で締めくくろう！",
              .ko = "여름도 다 끝나 가는구나. 불꽃놀이로 마무리하자!",
              .zhHant = "夏天快結束了，我們辦一場煙花大會來送別它吧！"}},
            {3,
             {.en = "I must admit, that cannon gave me quite a fright.",
              .zh = "说实话，那门大炮把我吓了一大跳。",
              .ja = "正直、あの大砲にはびっくりしたよ。",
              .ko = "솔직히 저 대포 소리에 깜짝 놀랐단다.",
              .zhHant = "說實話，那門大炮把我嚇了一大跳。"}},
            {4,
             {.en = "Vudov: I never thought fireworks could be fired so extravagantly!",
              .zh = "武多夫：没想到烟花还能放得这么夸张！",
              .ja = "ヴドフ：花火をこんなに派手に打ち上げられるなんて！",
              .ko = "부도프: 불꽃을 이렇게 거창하게 쏘아 올릴 줄은 몰랐어요!",
              .zhHant = "武多夫：沒想到煙花還能放得這麼誇張！"}},
        },
    .labels = {{"1 2", "开场语"}, {"3 4", "结束语"}},
    .steps = "1-32",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s05_p02_1_3_bb_i.png":{"pop":["s05_p02_1_3_bb"]},
        "s00_p01_4_keyBroken_i.png":{"pop":["s00_p01_4_keyBroken"]}})",
    .opening = {1, 2},
    .ending = {.node = "s00_p04_over", .lines = {{3}, {4, Ink::Yellow}}, .form = EndingForm::Animated},
    .games = {game<MemoryGame>("s00_p01_4"), game<ClawMachine, kClaw>("s05_p02_3")},
};

template RoomClass describe<ShopNight2021>();

}  // namespace vaultlark::rooms
