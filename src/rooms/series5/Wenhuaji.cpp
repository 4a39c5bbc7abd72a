// The school's cultural festival, at which strange things are said to happen.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Unlike a room that is only a sheet, this one also chains two popups: when the first is shown its
// animation plays, and the end of the animation closes it and opens the second.
class Wenhuaji : public RoomFrame<Wenhuaji> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override {
        install(*this, kSheet);
        // Only the callback is registered here; the animation starts later, when the popup is
        // shown. The callback keeps this, so the room must still exist when it runs.
        whenShown(kPass, [this](Node& popup) {
            // The popup is captured by reference, which refers to the node itself and not to the
            // parameter, so it stays valid after the outer callback returns, as long as the node
            // lives until the animation ends.
            playAnimation(&popup, kPass, "", [this, &popup] { onPassAnimEnded(popup); });
        });
    }

private:
    // One constant serves as the name to watch for, the animation to play and the root to close,
    // so the three can't drift apart.
    static constexpr char kPass[] = "s08_p02_2_pass";

    // The close comes before the new popup is asked for. The name opened next lacks the suffix
    // _pass, so it is not the one watched above.
    void onPassAnimEnded(Node& popup) {
        closeRoot(&popup, kPass);
        popNode("s08_p02_2");
    }
};

// The suffixed steps 30_1 and 39_1 each follow their plain number, so the string can't be
// shortened to 1-40 without losing them.
constinit const RoomSheet Wenhuaji::kSheet{
    .name = "Wenhuaji",
    .story =
        {
            {1,
             {.en = "Vudov: Today is our school's cultural festival!",
              .zh = "武多夫：今天是我们学校的文化祭！",
              .ja = "ヴドフ：今日は学校の文化祭だ！",
              .ko = "부도프: 오늘은 우리 학교 축제 날이에요!",
              .zhHant = "武多夫：今天是我們學校的文化祭！"}},
            {2,
             {.en = "Uncle: They say that strange things happen here during the festival.",
              .zh = "叔叔：据说文化祭期间，这里会发生奇怪的事。",
              .ja = "おじさん：文化祭の間、ここでは不思議なことが起こるらしいよ。",
              .ko = "삼촌: 축제 기간에는 여기서 이상한 일이 일어난다는구나.",
              .zhHant = "叔叔：據說文化祭期間，這裡會發生奇怪的事。"}},
            {3,
             {.en = "Vudov: Really? Let's look around and find out!",
              .zh = "武多夫：真的吗？我们四处看看，查个明白吧！",
              .ja = "ヴドフ：本当？見て回って確かめよう！",
              .ko = "부도프: 정말요? 둘러보면서 알아봐요!",
              .zhHant = "武多夫：真的嗎？我們四處看看，查個明白吧！"}},
            {4,
             {.en = "Vudov: oh, it disappeared.",
              .zh = "武多夫：啊，消失了。",
              .ja = "ヴドフ：あっ、消えちゃった。",
              .ko = "부도프: 아, 사라졌어요.",
              .zhHant = "武多夫：啊，消失了。"}},
            {5,
             {.en = "Uncle: I hope you will be happy in the future.",
              .zh = "叔叔：希望你今后能够幸福。",
              .ja = "おじさん：これからは幸せになれるといいね。",
              .ko = "삼촌: 앞으로는 행복하길 바란다.",
              .zhHant = "叔叔：希望你今後能夠幸福。"}},
            {6,
             {.en = "Someone seems to be waiting here...",
              .zh = "好像有谁在这里等着……",
              .ja = "誰かがここで待っているみたい……",
              .ko = "누군가 여기서 기다리는 것 같아...",
              .zhHant = "好像有誰在這裡等著……"}},
        },
    .labels = {{"4-5", "结束语"}},
    .steps = "1-30 30_1 31-39 39_1 40",
    .pictures = {.hints = kNoStep},
    .items = R"({"s07_p01_2_shu_i.png":{"pop":["s07_p01_1_shu"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s08_p01_4_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Wenhuaji>();

}  // namespace vaultlark::rooms
