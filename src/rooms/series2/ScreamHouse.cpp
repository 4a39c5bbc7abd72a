// The haunted house at the fair.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Sets up the haunted house from one constant sheet, which the override hands to install together
// with the room object. The class adds no data members per object, so scene names, story and items
// are changed in the sheet and not in code.
class ScreamHouse : public RoomFrame<ScreamHouse> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet ScreamHouse::kSheet{
    .name = "ScreamHouse",
    .story =
        {
            {1,
             {.en = "Uncle: Are you sure about the haunted house?",
              .zh = "叔叔：你真的要进鬼屋吗？",
              .ja = "おじさん：本当にお化け屋敷に入るのかい？",
              .ko = "삼촌: 정말 귀신의 집에 들어갈 거니?",
              .zhHant = "叔叔：你真的要進鬼屋嗎？"}},
            {2,
             {.en = "Vudov: Of course. Nothing frightens me!",
              .zh = "武多夫：当然，我什么都不怕！",
              .ja = "ヴドフ：もちろん。こわいものなんてないよ！",
              .ko = "부도프: 그럼요. 전 무서운 게 없어요!",
              .zhHant = "武多夫：當然，我什麼都不怕！"}},
            {3,
             {.en = "Uncle: Then I'll wait for you at the exit.",
              .zh = "叔叔：那我在出口等你。",
              .ja = "おじさん：それじゃあ出口で待っているよ。",
              .ko = "삼촌: 그럼 출구에서 기다리마.",
              .zhHant = "叔叔：那我在出口等你。"}},
            {4,
             {.en = "Vudov: I'm not scared at all. Really!",
              .zh = "武多夫：我一点都不怕，真的！",
              .ja = "ヴドフ：ぜんぜんこわくないよ。ほんとだよ！",
              .ko = "부도프: 하나도 안 무서워요. 정말이에요!",
              .zhHant = "武多夫：我一點都不怕，真的！"}},
            {5,
             {.en = "Uncle: Then who was that screaming?",
              .zh = "叔叔：那刚才是谁在尖叫呀？",
              .ja = "おじさん：じゃあ、あの悲鳴は誰だったのかな？",
              .ko = "삼촌: 그럼 비명을 지른 건 누구였지?",
              .zhHant = "叔叔：那剛才是誰在尖叫呀？"}},
        },
    .labels = {{"1-3", "开场语"}, {"4 5", "结束语"}},
    .steps = "1-32 32_1 33-39",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s02_p03_3_skullbox_i.png":{"pop":["s02_p03_3_skullbox"]},
        "s02_p02_2_scarebox_i.png":{"pop":["s02_p02_2_scarebox"]},
        "s02_p04_1_compass_i.png":{"pop":["s02_p04_1_compass"]},
        "s03_p05_candyBottle_i.png":{"pop":["s03_p05_candyBottle"]},
        "s05_p04_2_3dglass_i.png":{"pop":["s05_p04_2_3dglass"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s01_p01_over", .lines = {{4}, {5, Ink::Yellow}}, .form = EndingForm::Animated},
};

// The explicit instantiation generates describe for this class here, although the file has no call
// to it.
template RoomClass describe<ScreamHouse>();

}  // namespace vaultlark::rooms
