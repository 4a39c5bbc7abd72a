// A tour of a biscuit factory whose line has stopped.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Sets up a room from dialogue, a step range and an ending alone, with no item table in its sheet.
// The class contributes the type and the hook; the values all sit in the constant sheet that the
// hook passes to install. Dialogue is stored once per line in five languages and picked by number
// for the opening or the ending.
class Factory2023 : public RoomFrame<Factory2023> {
public:
    static const RoomSheet kSheet;

    // Passing *this lets install work on this particular object, while the sheet itself stays
    // shared and unchanged.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Factory2023::kSheet{
    .name = "Factory2023",
    .story =
        {
            {1,
             {.en = "Uncle: We've come to tour the biscuit factory, but all the belts have stopped.",
              .zh = "叔叔：我们是来参观饼干工厂的，传送带却全停了。",
              .ja = "おじさん：ビスケット工場の見学に来たのに、ベルトが全部止まっている。",
              .ko = "삼촌: 과자 공장을 견학하러 왔는데 벨트가 전부 멈췄구나.",
              .zhHant = "叔叔：我們是來參觀餅乾工廠的，傳送帶卻全停了。"}},
            {2,
             {.en = "Vudov: No belts, no free samples. This is an emergency!",
              .zh = "武多夫：传送带不转就没有试吃，这可是紧急情况！",
              .ja = "ヴドフ：ベルトが動かないと試食もなし。緊急事態だ！",
              .ko = "부도프: 벨트가 안 돌면 시식도 없잖아요. 비상사태예요!",
              .zhHant = "武多夫：傳送帶不轉就沒有試吃，這可是緊急情況！"}},
            {3,
             {.en = "Vudov: The gears are turning! Here come the biscuits!",
              .zh = "武多夫：齿轮转起来了！饼干出来啦！",
              .ja = "ヴドフ：歯車が回った！ビスケットが流れてくるよ！",
              .ko = "부도프: 톱니바퀴가 돌아요! 과자가 나와요!",
              .zhHant = "武多夫：齒輪轉起來了！餅乾出來啦！"}},
            {4,
             {.en = "Uncle: Strange. Ten go into the tunnel, and only nine come out.",
              .zh = "叔叔：奇怪，进去十块，出来却只有九块。",
              .ja = "おじさん：妙だな。十枚入ったのに九枚しか出てこない。",
              .ko = "삼촌: 이상하네. 열 개가 들어갔는데 아홉 개만 나오는구나.",
              .zhHant = "叔叔：奇怪，進去十塊，出來卻只有九塊。"}},
            {5,
             {.en = "Vudov: Mmph. That's quality control.",
              .zh = "武多夫：唔唔，这叫质量检查。",
              .ja = "ヴドフ：もぐもぐ。品質検査だよ。",
              .ko = "부도프: 우물우물. 품질 검사 중이에요.",
              .zhHant = "武多夫：唔唔，這叫質量檢查。"}},
        },
    .steps = "1-31",
    .opening = {1, 2},
    .ending = {.node = "s02_p03_1_2_over", .lines = {{3}, {4, Ink::Yellow}, {5}}},
};

// A room made by copying this one needs its own class name here, as a specialization may be
// explicitly instantiated only once in a program.
template RoomClass describe<Factory2023>();

}  // namespace vaultlark::rooms
