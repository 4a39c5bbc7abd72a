// An evening at the public bath.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// The whole room is described by constants, and its one method gives them to the frame through
// install.
class Bath : public RoomFrame<Bath> {
public:
    // A declaration without a value; the class can be read without the table, which follows below.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Bath::kSheet{
    .name = "Bath",
    .story =
        {
            {1,
             {.en = "Uncle: I haven't been to the public bath for a long time.",
              .zh = "叔叔：好久没去澡堂了。",
              .ja = "おじさん：銭湯にはずいぶん行っていないなあ。",
              .ko = "삼촌: 대중목욕탕에 안 간 지 오래됐구나.",
              .zhHant = "叔叔：好久沒去澡堂了。"}},
            {2,
             {.en = "Vudov: let's go.",
              .zh = "武多夫：我们走吧。",
              .ja = "ヴドフ：行こうよ。",
              .ko = "부도프: 가요.",
              .zhHant = "武多夫：我們走吧。"}},
            {3,
             {.en = "Uncle: You have to wash your body before taking a bath.",
              .zh = "叔叔：泡澡之前要先把身体洗干净哦。",
              .ja = "おじさん：湯船に入る前に体を洗うんだよ。",
              .ko = "삼촌: 탕에 들어가기 전에 몸부터 씻어야 한다.",
              .zhHant = "叔叔：泡澡之前要先把身體洗乾淨哦。"}},
            {4,
             {.en = "Vudov: WOW, the milk is the best after taking a bath!",
              .zh = "武多夫：哇，泡完澡喝牛奶最棒了！",
              .ja = "ヴドフ：わあ、お風呂上がりの牛乳は最高！",
              .ko = "부도프: 와, 목욕하고 마시는 우유가 최고예요!",
              .zhHant = "武多夫：哇，泡完澡喝牛奶最棒了！"}},
            {5,
             {.en = "Uncle: You can only drink one.",
              .zh = "叔叔：只能喝一瓶哦。",
              .ja = "おじさん：一本だけだよ。",
              .ko = "삼촌: 한 병만 마셔야 한다.",
              .zhHant = "叔叔：只能喝一瓶哦。"}},
        },
    .labels = {{"4", "结束场"}, {"5", "结束语"}},
    .steps = "1-33",
    .texts = {{"hint_16", {.zh = "  "}}},
    .items = R"({"s00_p01_1_1_phone_i.png":{"pop":["s00_p01_1_1_phone"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s04_p02_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Instantiates the template for this room so that its code exists in this object file.
template RoomClass describe<Bath>();

}  // namespace vaultlark::rooms
