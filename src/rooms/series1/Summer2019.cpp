// The stalls of a summer festival, and fireworks to close it.
#include "rooms/common/Room.h"
#include "rooms/games/Fireworks.h"

namespace vaultlark::rooms {

class Summer2019 : public NamedRoomFrame<Summer2019> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override {
        install(*this, kSheet);
        // Passes no settings of its own, so the fireworks run with the defaults. It also names no
        // node, which leaves the room as its only source for where the ending is.
        showFireworksAtTheEnd(*this);
    }
};

constinit const RoomSheet Summer2019::kSheet{
    .name = "Summer2019",
    .story =
        {
            {1,
             {.en = "Uncle: The summer festival is tonight.",
              .zh = "叔叔：今晚有夏日祭。",
              .ja = "おじさん：今夜は夏祭りだよ。",
              .zhHant = "叔叔：今晚有夏日祭。"}},
            {2,
             {.en = "Vudov: I want candied fruit and a water balloon!",
              .zh = "武多夫：我要糖葫芦和水球！",
              .ja = "ヴドフ：フルーツあめと水風船がほしい！",
              .zhHant = "武多夫：我要糖葫蘆和水球！"}},
            {3,
             {.en = "Uncle: Have a look round. I'll save us a seat.",
              .zh = "叔叔：你去逛逛，我先去占个位子。",
              .ja = "おじさん：見ておいで。場所を取っておくから。",
              .zhHant = "叔叔：你去逛逛，我先去佔個位子。"}},
            {4,
             {.en = "Vudov: I must find Uncle before the fireworks begin.",
              .zh = "武多夫：我得在烟花开始前找到叔叔。",
              .ja = "ヴドフ：花火が始まる前におじさんを見つけなきゃ。",
              .zhHant = "武多夫：我得在煙花開始前找到叔叔。"}},
            {5,
             {.en = "Uncle: Just in time. Come and sit down.",
              .zh = "叔叔：来得正好，快坐下吧。",
              .ja = "おじさん：ちょうど間に合ったね。さあ、座って。",
              .zhHant = "叔叔：來得正好，快坐下吧。"}},
            {6,
             {.en = "Vudov: I went to every single stall!",
              .zh = "武多夫：每个摊位我都逛过了！",
              .ja = "ヴドフ：屋台をぜんぶ回ったよ！",
              .zhHant = "武多夫：每個攤位我都逛過了！"}},
            {7,
             {.en = "Vudov: Look, there goes the first rocket!",
              .zh = "武多夫：快看，第一发烟花升起来了！",
              .ja = "ヴドフ：見て、最初の花火が上がった！",
              .zhHant = "武多夫：快看，第一發煙花升起來了！"}},
        },
    .hasKorean = false,
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5-7", "结束语"}},
    .steps = "1-38",
    .pictures = {.hints = "8", .extension = ".png"},
    .items = R"({
        "s02_p01_04_tanghulu_i.png":{"pop":["s02_p01_04_tanghulu"]},
        "s00_p03_01_shuiqiu_i.png":{"pop":["s00_p03_01_shuiqiu"]}})",
    .opening = {1, 2, 3, 4},
    .textCases = {{"s02_p01", "s02_p01_hint", 4}},
    .ending = {.node = "s02_p05_over", .lines = {{5, Ink::Yellow}, {6}, {7}}, .form = EndingForm::Cut},
};

// Generates describe for Summer2019 next to its sheet.
template RoomClass describe<Summer2019>();

}  // namespace vaultlark::rooms
