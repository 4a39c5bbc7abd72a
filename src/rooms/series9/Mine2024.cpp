// The wanted posters of a gold-mining town have disappeared.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Mine2024 : public RoomFrame<Mine2024> {
public:
    // Only declared here; the definition below supplies the value and carries constinit, which
    // checks that it is built at compile time.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The one recipe is written twice, once under each ingredient: the switch lists the detonator in
// "combine" and the detonator lists the switch, and both give "s02_p03_1_bomb_i.png" with the same
// two hints, answer_7 and hint_7. The entries have to stay mirror images, or the result would
// depend on which item is looked up first. To the compiler the raw string is plain text, so a
// stray comma or lost brace in the JSON still builds.
constinit const RoomSheet Mine2024::kSheet{
    .name = "Mine2024",
    .story =
        {
            {1,
             {.en = "Uncle: I heard there's a big gold mine nearby, so many criminals covet it.",
              .zh = "叔叔：听说附近有座大金矿，很多罪犯都盯着它。",
              .ja = "おじさん：近くに大きな金鉱があって、大勢の悪党が狙っているそうだ。",
              .ko = "삼촌: 근처에 큰 금광이 있어서 노리는 범죄자가 많다는구나.",
              .zhHant = "叔叔：聽說附近有座大金礦，很多罪犯都盯著它。"}},
            {2,
             {.en =
                  "Uncle: However, since some of the wanted papers have disappeared, the criminals are not afraid to appear in public.",
              .zh = "叔叔：可是有些通缉令不见了，罪犯们都敢大摇大摆地露面了。",
              .ja = "おじさん：ところが手配書が何枚かなくなって、悪党たちが平気で出歩いているんだ。",
              .ko = "삼촌: 그런데 수배 전단 몇 장이 사라져서 범죄자들이 겁 없이 돌아다닌단다.",
              .zhHant = "叔叔：可是有些通緝令不見了，罪犯們都敢大搖大擺地露面了。"}},
            {3,
             {.en = "Vudov: It's all right, just leave it to me, I'll get the wanted papers back!",
              .zh = "武多夫：没关系，交给我吧，我会把通缉令找回来！",
              .ja = "ヴドフ：大丈夫、ぼくに任せて。手配書を取り戻すよ！",
              .ko = "부도프: 괜찮아요, 저한테 맡기세요. 수배 전단을 되찾아 올게요!",
              .zhHant = "武多夫：沒關係，交給我吧，我會把通緝令找回來！"}},
            {4,
             {.en = "Vudov: I finally got all the wanted papers back!",
              .zh = "武多夫：终于把通缉令全都找回来了！",
              .ja = "ヴドフ：やっと手配書を全部取り戻したぞ！",
              .ko = "부도프: 드디어 수배 전단을 모두 되찾았어요!",
              .zhHant = "武多夫：終於把通緝令全都找回來了！"}},
            {5,
             {.en =
                  "Vudov: The criminals will be afraid to hide, I hope the sheriff can catch them as soon as possible.",
              .zh = "武多夫：罪犯们会吓得躲起来，希望警长能早日抓住他们。",
              .ja = "ヴドフ：悪党たちは怖がって隠れるだろうな。保安官が早く捕まえてくれますように。",
              .ko = "부도프: 범죄자들이 겁먹고 숨겠죠. 보안관님이 빨리 잡았으면 좋겠어요.",
              .zhHant = "武多夫：罪犯們會嚇得躲起來，希望警長能早日抓住他們。"}},
        },
    .steps = "1-30",
    .items = R"({
        "s02_p03_1_switch_i.png":{
            "combine":["s00_p02_1_detonator_i.png"],
            "combineItem":["s02_p03_1_bomb_i.png"],
            "hints":["answer_7","hint_7"]},
        "s00_p02_1_detonator_i.png":{
            "combine":["s02_p03_1_switch_i.png"],
            "combineItem":["s02_p03_1_bomb_i.png"],
            "hints":["answer_7","hint_7"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s00_p01_2_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// The explicit instantiation needs Mine2024 to be complete and describe's template body to be
// visible, so it stands after the class.
template RoomClass describe<Mine2024>();

}  // namespace vaultlark::rooms
