// A honey cake, ordered for three o'clock.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Gives one room its story, steps, items and ending as compile-time data. setupStaticVars() is the
// link to the shared code: it calls install() with the object and kSheet. No other method is
// overridden, so a difference between this room and its neighbours comes from the sheet.
class Cake2023 : public RoomFrame<Cake2023> {
public:
    static const RoomSheet kSheet;

    // The method holds no room-specific logic, so new content belongs in the sheet rather than
    // here.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Cake2023::kSheet{
    .name = "Cake2023",
    .story =
        {
            {1,
             {.en = "Uncle: Someone has ordered a honey cake for three o'clock.",
              .zh = "叔叔：有人订了一个蜂蜜蛋糕，三点来取。",
              .ja = "おじさん：三時にはちみつケーキの注文が入っているんだ。",
              .ko = "삼촌: 누가 세 시까지 꿀 케이크를 주문했단다.",
              .zhHant = "叔叔：有人訂了一個蜂蜜蛋糕，三點來取。"}},
            {2,
             {.en = "Vudov: But the baker has locked all the ingredients away.",
              .zh = "武多夫：可是蛋糕师把材料全锁起来了。",
              .ja = "ヴドフ：でもケーキ屋さん、材料を全部しまって鍵をかけちゃったよ。",
              .ko = "부도프: 그런데 제빵사 아저씨가 재료를 다 잠가 뒀어요.",
              .zhHant = "武多夫：可是蛋糕師把材料全鎖起來了。"}},
            {3,
             {.en = "Uncle: That's because you keep tasting them. Let's start with the honey.",
              .zh = "叔叔：还不是因为你老偷吃。先从蜂蜜找起吧。",
              .ja = "おじさん：誰かがつまみ食いするからだよ。まずははちみつを探そう。",
              .ko = "삼촌: 네가 자꾸 맛을 보니까 그렇지. 꿀부터 찾아보자.",
              .zhHant = "叔叔：還不是因為你老偷吃。先從蜂蜜找起吧。"}},
            {4,
             {.en = "Vudov: Three layers, and a strawberry on top. Who is it for?",
              .zh = "武多夫：三层高，顶上还有草莓。这是给谁的呀？",
              .ja = "ヴドフ：三段重ねに、いちごをのせて完成。誰のケーキなの？",
              .ko = "부도프: 3단에 딸기까지 올렸어요. 누구 케이크예요?",
              .zhHant = "武多夫：三層高，頂上還有草莓。這是給誰的呀？"}},
            {5,
             {.en = "Uncle: Read the order slip. Happy birthday, Vudov!",
              .zh = "叔叔：看看订单吧。生日快乐，武多夫！",
              .ja = "おじさん：注文票を見てごらん。誕生日おめでとう、ヴドフ！",
              .ko = "삼촌: 주문서를 읽어 보렴. 생일 축하한다, 부도프!",
              .zhHant = "叔叔：看看訂單吧。生日快樂，武多夫！"}},
        },
    .steps = "1-42",
    .items = R"({
        "s01_p04_3_honeypot_i.png":{"pop":["s01_p04_3_honeypot"]},
        "s04_p03_2_2_capsuletoy_i.png":{"pop":["s04_p03_2_2_capsuletoy"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s01_p03_4_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Cake2023>();

}  // namespace vaultlark::rooms
