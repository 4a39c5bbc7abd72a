// Waking an uncle who won't get up.
#include "engine/Windows.h"
#include "rooms/common/Dialog.h"
#include "rooms/common/ReviewEnding.h"
#include "rooms/common/Room.h"
#include "rooms/games/BellLock.h"

namespace vaultlark::rooms {

class Sleepy2019 : public NamedRoomFrame<Sleepy2019> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override {
        install(*this, kSheet);
        whenShown(kLastScene, [this](Node& scene) { playClosingDialog(scene); });
    }

private:
    static constexpr char kLastScene[] = "s06";
    // Used both to play the dialogue and to hide its panel, so the two can't drift apart.
    static constexpr char kDialogPanel[] = "s06_dialog_panel";

    void playClosingDialog(Node& scene) {
        // Holds a reference to the scene, which must still exist when the callback runs. The
        // static panel name needs no capture.
        const auto offerReview = [&scene] {
            // The dialogue is told not to fade out, so the panel is hidden here before the buttons
            // are revealed.
            hide(find(&scene, kDialogPanel));
            reveal(scene, {"s06_after", "btn_review", "btn_moregame"});
        };
        // Wired before the dialogue starts, so the buttons already work by the time offerReview
        // reveals them.
        wireReviewButtons(scene);
        // Yellow marks Uncle's lines, 5, 7 and 8; Vudov's 6 and 9 keep the default ink.
        setDialogLines(*this, {{5, Ink::Yellow}, {6}, {7, Ink::Yellow}, {8, Ink::Yellow}, {9}});
        playDialog(
            *this, scene, kLastScene, offerReview,
            {.panel = kDialogPanel, .text = "s06_dialog", .waitsForTimeline = false, .fadesOut = false});
    }
};

constinit const RoomSheet Sleepy2019::kSheet{
    .name = "Sleepy2019",
    .story =
        {
            {1,
             {.en = "Vudov: It's nearly noon, and Uncle is still asleep.",
              .zh = "武多夫：都快中午了，叔叔还在睡。",
              .ja = "ヴドフ：もうお昼なのに、おじさんはまだ寝てる。",
              .zhHant = "武多夫：都快中午了，叔叔還在睡。"}},
            {2,
             {.en = "Vudov: He promised to take me to the park.",
              .zh = "武多夫：他答应过带我去公园的。",
              .ja = "ヴドフ：公園に連れていってくれる約束なのに。",
              .zhHant = "武多夫：他答應過帶我去公園的。"}},
            {3,
             {.en = "Uncle: Zzz... five more minutes...",
              .zh = "叔叔：呼……再睡五分钟……",
              .ja = "おじさん：ぐう……あと五分……",
              .zhHant = "叔叔：呼……再睡五分鐘……"}},
            {4,
             {.en = "Vudov: I'll find a way to wake him!",
              .zh = "武多夫：我要想办法叫醒他！",
              .ja = "ヴドフ：なんとかして起こすぞ！",
              .zhHant = "武多夫：我要想辦法叫醒他！"}},
            {5,
             {.en = "Uncle: What a noise! What time is it?",
              .zh = "叔叔：好吵啊！几点了？",
              .ja = "おじさん：なんの音だ！いま何時だい？",
              .zhHant = "叔叔：好吵啊！幾點了？"}},
            {6,
             {.en = "Vudov: Time for the park!",
              .zh = "武多夫：该去公园啦！",
              .ja = "ヴドフ：公園に行く時間だよ！",
              .zhHant = "武多夫：該去公園啦！"}},
            {7,
             {.en = "Uncle: So it is. I'm sorry I overslept.",
              .zh = "叔叔：是啊，对不起，我睡过头了。",
              .ja = "おじさん：そうだった。寝坊してごめんよ。",
              .zhHant = "叔叔：是啊，對不起，我睡過頭了。"}},
            {8,
             {.en = "Uncle: I'll buy you an ice cream to make up for it.",
              .zh = "叔叔：给你买个冰淇淋赔罪吧。",
              .ja = "おじさん：おわびにアイスを買ってあげよう。",
              .zhHant = "叔叔：給你買個冰淇淋賠罪吧。"}},
            {9,
             {.en = "Vudov: Two scoops, please!",
              .zh = "武多夫：我要两个球！",
              .ja = "ヴドフ：ダブルでお願い！",
              .zhHant = "武多夫：我要兩個球！"}},
        },
    .hasKorean = false,
    .hasLabels = false,
    .steps = "1-29",
    .pictures = {.hints = kNoStep, .answers = "1-10 13 14 16-27 29", .extension = ".png"},
    .items = R"({
        "s02_p02_dao_i.png":{"combine":["s04_box_i.png"],"combineItem":["s01_p01_boxfull_i.png"],"hints":["hint_11","answer_11"]},
        "s04_box_i.png":{"combine":["s02_p02_dao_i.png"],"combineItem":["s01_p01_boxfull_i.png"],"hints":["hint_11","answer_11"]},
        "s01_p01_boxempty_i.png":{"getshowpreview":true,"pop":["s01_p02_box_empty"]},
        "s01_p01_matchbox_i.png":{"combine":["s03_p05_match_i.png"],"combineItem":["s02_p03_fire_i.png"]},
        "s03_p05_match_i.png":{"combine":["s01_p01_matchbox_i.png"],"combineItem":["s02_p03_fire_i.png"]}})",
    .opening = {1, 2, 3, 4},
    .games = {game<BellLock>("s02_p08_lock")},
};

// Generates describe for Sleepy2019 in the unit that holds its sheet.
template RoomClass describe<Sleepy2019>();

}  // namespace vaultlark::rooms
