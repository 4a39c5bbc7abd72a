// Stranded in the Stone Age, where the tribe's fire has gone out.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Holds no data members of its own. What sets this room apart sits in kSheet, so a change to its
// story, steps or item rules belongs in the sheet and leaves the class alone.
class Stone2023 : public RoomFrame<Stone2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The cord and the broken knife name each other under combine, and both entries give
// s00_p03_1_knife_i.png with answer_13 and hint_13, so the rule reads the same from either item.
// Change the result or the hints in both places, or the two halves disagree. The raw string holds
// JSON that the compiler doesn't parse, so a lost brace still builds. Story numbers link the rest:
// opening takes 1 to 3, ending takes 4 and then 5 in Ink::Yellow.
constinit const RoomSheet Stone2023::kSheet{
    .name = "Stone2023",
    .story =
        {
            {1,
             {.en = "Vudov: Uncle, was that a mammoth? I think we're in the Stone Age!",
              .zh = "武多夫：叔叔，刚才那是猛犸象吗？我们好像到石器时代了！",
              .ja = "ヴドフ：おじさん、今のマンモス？ここ、石器時代みたいだよ！",
              .ko = "부도프: 삼촌, 방금 그거 매머드예요? 석기 시대에 왔나 봐요!",
              .zhHant = "武多夫：叔叔，剛才那是猛獁象嗎？我們好像到石器時代了！"}},
            {2,
             {.en = "Uncle: The tribe's fire has gone out, and night is coming.",
              .zh = "叔叔：部落的火熄灭了，天也快黑了。",
              .ja = "おじさん：村の火が消えてしまったらしい。もうすぐ夜だ。",
              .ko = "삼촌: 부족의 불이 꺼졌는데 곧 밤이 오겠구나.",
              .zhHant = "叔叔：部落的火熄滅了，天也快黑了。"}},
            {3,
             {.en = "Vudov: No matches here. We'll have to make our own tools.",
              .zh = "武多夫：这里没有火柴，只能自己做工具了。",
              .ja = "ヴドフ：マッチなんてないよね。道具から作らなくちゃ。",
              .ko = "부도프: 성냥은 없으니 도구부터 직접 만들어야겠어요.",
              .zhHant = "武多夫：這裡沒有火柴，只能自己做工具了。"}},
            {4,
             {.en = "Vudov: We made fire! Look, they're painting us on the cave wall.",
              .zh = "武多夫：生起火了！看，他们把我们画在洞壁上了。",
              .ja = "ヴドフ：火がついた！見て、洞くつの壁にぼくたちを描いてるよ。",
              .ko = "부도프: 불을 피웠어요! 보세요, 동굴 벽에 우리를 그리고 있어요.",
              .zhHant = "武多夫：生起火了！看，他們把我們畫在洞壁上了。"}},
            {5,
             {.en = "Uncle: My glasses are going to puzzle the archaeologists.",
              .zh = "叔叔：我这副眼镜可要让考古学家伤脑筋了。",
              .ja = "おじさん：私の眼鏡を見たら、考古学者が頭を抱えるだろうな。",
              .ko = "삼촌: 내 안경 때문에 고고학자들이 골치 좀 아프겠구나.",
              .zhHant = "叔叔：我這副眼鏡可要讓考古學家傷腦筋了。"}},
        },
    .steps = "1-36",
    .items = R"({
        "s02_p01_2_1_cord_i.png":{
            "combine":["s00_p03_1_knifeBroken_i.png"],
            "combineItem":["s00_p03_1_knife_i.png"],
            "hints":["answer_13","hint_13"]},
        "s00_p03_1_knifeBroken_i.png":{
            "combine":["s02_p01_2_1_cord_i.png"],
            "combineItem":["s00_p03_1_knife_i.png"],
            "hints":["answer_13","hint_13"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s01_p01_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Explicit instantiation emits describe<Stone2023>() in this translation unit, so code elsewhere
// that only declares it can link to it.
template RoomClass describe<Stone2023>();

}  // namespace vaultlark::rooms
