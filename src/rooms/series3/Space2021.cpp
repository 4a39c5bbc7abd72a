// A spaceship that won't start without its two power crystals.
#include "rooms/common/Room.h"
#include "rooms/games/DialLock.h"

namespace vaultlark::rooms {

// Turns a constant sheet into a room: setupStaticVars gives the room and kSheet to install, and
// the sheet carries the texts, items, steps and the dial lock's node. Its story has four versions
// of each line, without Simplified Chinese, and a flag in the sheet says so.
class Space2021 : public RoomFrame<Space2021> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Space2021::kSheet{
    .name = "Space2021",
    .story =
        {
            {1,
             {.en = "Vudov: Uncle, why won't the spaceship start?",
              .ja = "ヴドフ：おじさん、どうして宇宙船が動かないの？",
              .ko = "부도프: 삼촌, 우주선이 왜 안 움직여요?",
              .zhHant = "武多夫：叔叔，飛船為什麼發動不了？"}},
            {2,
             {.en = "Uncle: Two power crystals are missing from the main console.",
              .ja = "おじさん：メインコンソールのパワークリスタルが二つ足りないんだ。",
              .ko = "삼촌: 주 조종대에서 동력 수정 두 개가 없어졌구나.",
              .zhHant = "叔叔：主控臺上少了兩塊能量水晶。"}},
            {3,
             {.en = "Vudov: They must be somewhere on board. I'll find them!",
              .ja = "ヴドフ：きっと船のどこかにあるよ。探してくる！",
              .ko = "부도프: 분명 배 안 어딘가에 있을 거예요. 제가 찾을게요!",
              .zhHant = "武多夫：它們一定還在船上，我去找！"}},
            {4,
             {.en = "There is no oxygen in the next cabin. Put the spacesuit on first.",
              .ja = "この先の船室には酸素がない。先に宇宙服を着よう。",
              .ko = "다음 선실에는 산소가 없다. 먼저 우주복을 입자.",
              .zhHant = "下一個船艙沒有氧氣，請先穿上太空服。"}},
            {5,
             {.en = "Vudov: Both crystals are in place, and the engines are running!",
              .ja = "ヴドフ：クリスタルを二つともはめたら、エンジンがかかったよ！",
              .ko = "부도프: 수정 두 개를 다 끼웠더니 엔진이 켜졌어요!",
              .zhHant = "武多夫：兩塊水晶都裝好了，引擎發動了！"}},
            {6,
             {.en = "Uncle: Well done. Fasten your seat belt!",
              .ja = "おじさん：よくやった。シートベルトを締めて！",
              .ko = "삼촌: 잘했다. 안전벨트를 매렴!",
              .zhHant = "叔叔：幹得好，繫好安全帶！"}},
            {7,
             {.en = "Uncle and Vudov: Three, two, one, lift-off!",
              .ja = "おじさんとヴドフ：3、2、1、発進！",
              .ko = "삼촌과 부도프: 셋, 둘, 하나, 발사!",
              .zhHant = "叔叔和武多夫：三、二、一，發射！"}},
        },
    .hasSimplifiedChinese = false,
    .labels = {{"1-3", "开场"}, {"4", "提示语"}, {"5-7", "结束语"}},
    .steps = "1-33",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s05_p01_star_i.png":{"pop":["s05_p01_star"]},
        "s02_p01_1_translation_i.png":{"pop":["s02_p01_1_translation"]}})",
    .opening = {1, 2},
    .textCases = {{"s02_p02", "s02_p02_hint", 4}},
    .ending = {.node = "s00_p02_2_over", .lines = {{5}, {6, Ink::Yellow}, {7}}, .form = EndingForm::Animated},
    .games = {game<DialLock>("s00_p02_2")},
};

// An explicit instantiation puts the function's body into this object file, even though nothing
// here calls it.
template RoomClass describe<Space2021>();

}  // namespace vaultlark::rooms
