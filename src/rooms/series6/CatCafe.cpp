// A day as clerks in a cat cafe, whose sign is missing.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// The class holds no progress or flags; what the room says and how its items combine is fixed in
// the sheet.
class CatCafe : public RoomFrame<CatCafe> {
public:
    static const RoomSheet kSheet;

    // Since the sheet is static, it can be passed on without building anything for the object
    // first.
    void setupStaticVars() override { install(*this, kSheet); }
};

// The two halves of the cat stick mirror each other: catstickA names catstickB under combine and
// the reverse, and both lead to the same newcatstick and the same hints, 15 in each case. Keep the
// entries in step when one changes. The opening takes four lines, 1 to 4, which leaves 5 and 6 for
// the ending, with 6 in yellow. For hint_16 only the Chinese text is set, to two blanks; the other
// languages keep their defaults.
constinit const RoomSheet CatCafe::kSheet{
    .name = "CatCafe",
    .story =
        {
            {1,
             {.en = "Vudov: Today, I came to experience a cat cafe clerk with my uncle.",
              .zh = "武多夫：今天我和叔叔来体验当猫咖店员。",
              .ja = "ヴドフ：今日はおじさんと猫カフェの店員体験に来たよ。",
              .ko = "부도프: 오늘은 삼촌과 고양이 카페 점원 체험을 하러 왔어요.",
              .zhHant = "武多夫：今天我和叔叔來體驗當貓咖店員。"}},
            {2,
             {.en = "Uncle: The business is about to start.",
              .zh = "叔叔：马上就要开始营业了。",
              .ja = "おじさん：もうすぐ開店だ。",
              .ko = "삼촌: 곧 영업을 시작한단다.",
              .zhHant = "叔叔：馬上就要開始營業了。"}},
            {3,
             {.en = "Uncle: Hey, where is the business wooden sign?",
              .zh = "叔叔：咦，营业的木牌去哪儿了？",
              .ja = "おじさん：あれ、営業中の木札はどこだ？",
              .ko = "삼촌: 어, 영업 중 나무 팻말이 어디 갔지?",
              .zhHant = "叔叔：咦，營業的木牌去哪兒了？"}},
            {4,
             {.en = "Vudov: I'll go look for it right away.",
              .zh = "武多夫：我马上去找。",
              .ja = "ヴドフ：すぐに探してくるね。",
              .ko = "부도프: 제가 바로 찾아볼게요.",
              .zhHant = "武多夫：我馬上去找。"}},
            {5,
             {.en = "Vudov: Found it!",
              .zh = "武多夫：找到了！",
              .ja = "ヴドフ：見つけた！",
              .ko = "부도프: 찾았어요!",
              .zhHant = "武多夫：找到了！"}},
            {6,
             {.en = "Uncle: Hurry up and hang it on the door.",
              .zh = "叔叔：快把它挂到门上吧。",
              .ja = "おじさん：早くドアに掛けておいで。",
              .ko = "삼촌: 어서 문에 걸어 두렴.",
              .zhHant = "叔叔：快把它掛到門上吧。"}},
        },
    .labels = {{"5-6", "结束语"}},
    .steps = "1-34",
    .texts = {{"hint_16", {.zh = "  "}}},
    .items = R"({
        "s02_p01_2_2_catstickB_i.png":{
            "combine":["s00_p02_2_2_catstickA_i.png"],
            "combineItem":["s00_p02_2_2_newcatstick_i.png"],
            "hints":["answer_15","hint_15"]},
        "s00_p02_2_2_catstickA_i.png":{
            "combine":["s02_p01_2_2_catstickB_i.png"],
            "combineItem":["s00_p02_2_2_newcatstick_i.png"],
            "hints":["answer_15","hint_15"]}})",
    .opening = {1, 2, 3, 4},
    .ending = {.node = "s02_p01_2_1_over", .lines = {{5}, {6, Ink::Yellow}}},
};

// The line comes after the sheet's definition and closes the file's work on this room.
template RoomClass describe<CatCafe>();

}  // namespace vaultlark::rooms
