// Christmas morning, and the presents have not come.
#include "rooms/common/Room.h"
#include "rooms/series4/Arcade.h"

namespace vaultlark::rooms {

// Defines a Christmas room whose single listed game is a claw machine with its own route. The
// class builds the claw's setup as a constant, the sheet ties it to s02_p05_lock, and
// setupStaticVars hands the sheet to install. There is no per-room state to reset or to keep in
// order.
class Hohoho4 : public RoomFrame<Hohoho4> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }

private:
    // With no second argument the requirements stay at the default empty list, so the setup names
    // nothing that the room must hold first. The route has five digits, and the rest of the
    // machine is the shared model.
    static constexpr ClawSetup kClaw = arcadeClaw("33012");
};

constinit const RoomSheet Hohoho4::kSheet{
    .name = "Hohoho4",
    .story =
        {
            {1,
             {.en = "Vudov: It's Christmas morning, but my stocking is empty!",
              .zh = "武多夫：已经是圣诞节早上了，可我的袜子里什么都没有！",
              .ja = "ヴドフ：クリスマスの朝なのに、靴下がからっぽだ！",
              .ko = "부도프: 크리스마스 아침인데 양말이 텅 비었어요!",
              .zhHant = "武多夫：已經是聖誕節早上了，可我的襪子裡什麼都沒有！"}},
            {2,
             {.en = "Uncle: Mine too. Something must have held Santa up.",
              .zh = "叔叔：我的也是，圣诞老人一定是被什么事耽搁了。",
              .ja = "おじさん：私のもだ。サンタさんに何かあったに違いない。",
              .ko = "삼촌: 내 것도 그렇구나. 산타에게 무슨 일이 생겼나 보다.",
              .zhHant = "叔叔：我的也是，聖誕老人一定是被什麼事耽擱了。"}},
            {3,
             {.en = "Vudov: Let's go and look for him!",
              .zh = "武多夫：我们去找他吧！",
              .ja = "ヴドフ：探しに行こう！",
              .ko = "부도프: 우리가 찾으러 가요!",
              .zhHant = "武多夫：我們去找他吧！"}},
            {4,
             {.en = "Vudov:Hooray, I finally got my Christmas present, hahaha!",
              .zh = "武多夫：太好了，我终于拿到圣诞礼物了，哈哈哈！",
              .ja = "ヴドフ：やったあ、やっとクリスマスプレゼントをもらえたよ、あはは！",
              .ko = "부도프: 만세, 드디어 크리스마스 선물을 받았어요, 하하하!",
              .zhHant = "武多夫：太好了，我終於拿到聖誕禮物了，哈哈哈！"}},
            {5,
             {.en = "Uncle & Vudov: Bye Santa, have a nice trip!",
              .zh = "叔叔和武多夫：再见，圣诞老人，一路顺风！",
              .ja = "おじさんとヴドフ：さようなら、サンタさん。よい旅を！",
              .ko = "삼촌과 부도프: 안녕히 가세요, 산타 할아버지! 즐거운 여행 되세요!",
              .zhHant = "叔叔和武多夫：再見，聖誕老人，一路順風！"}},
            {6,
             {.en = "Santa：Ho~Ho~Ho~Ho~Ho~Ho~",
              .zh = "圣诞老人：呵~呵~呵~呵~呵~呵~",
              .ja = "サンタ：ホー、ホー、ホー、ホー、ホー、ホー！",
              .ko = "산타: 호~호~호~호~호~호~",
              .zhHant = "聖誕老人：呵~呵~呵~呵~呵~呵~"}},
            {7,
             {.en = "Uncle and Vudov: Merry Christmas, everyone!",
              .zh = "叔叔和武多夫：祝大家圣诞快乐！",
              .ja = "おじさんとヴドフ：みなさん、メリークリスマス！",
              .ko = "삼촌과 부도프: 여러분, 메리 크리스마스!",
              .zhHant = "叔叔和武多夫：祝大家聖誕快樂！"}},
        },
    .labels = {{"4-7", "结束语"}},
    .steps = "1-41",
    .pictures = {.hints = kNoStep},
    .items = R"({"s03_p02_1_box_i.png":{"pop":["s03_p02_1_box"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s00_p02_over",
               .lines = {{4}, {5}, {6, Ink::Yellow}, {7}},
               .form = EndingForm::Animated},
    .games = {game<ClawMachine, kClaw>("s02_p05_lock")},
};

template RoomClass describe<Hohoho4>();

}  // namespace vaultlark::rooms
