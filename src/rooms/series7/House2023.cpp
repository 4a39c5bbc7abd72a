// Moving day, and a house full of locked doors.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Describes a room through a single constant sheet and gives the framework two ways to reach it.
// An instance hands the sheet over in setupStaticVars, while the instantiation of describe at the
// end yields a RoomClass for the type without needing an instance. The sheet is static and const,
// so every instance shares the same data and none can alter it.
class House2023 : public RoomFrame<House2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The items text is JSON inside a raw string, so its quotes need no backslashes, but the compiler
// doesn't check it: a lost brace still builds. Its one key, s00_p04_brokensunumbrella_i.png, lists
// a pop name with the same stem minus "_i.png", so a rename has to touch both.
constinit const RoomSheet House2023::kSheet{
    .name = "House2023",
    .story =
        {
            {1,
             {.en = "Uncle: Here we are: our new house!",
              .zh = "叔叔：到了，这就是我们的新家！",
              .ja = "おじさん：着いたぞ、ここが新しいわが家だ！",
              .ko = "삼촌: 다 왔다, 여기가 우리 새집이란다!",
              .zhHant = "叔叔：到了，這就是我們的新家！"}},
            {2,
             {.en = "Vudov: Why is there a puzzle on every door?",
              .zh = "武多夫：怎么每扇门上都有谜题？",
              .ja = "ヴドフ：どうしてどのドアにもパズルがついてるの？",
              .ko = "부도프: 왜 문마다 퍼즐이 달려 있어요?",
              .zhHant = "武多夫：怎麼每扇門上都有謎題？"}},
            {3,
             {.en = "Uncle: A locksmith lived here. Any room that you can open may be yours.",
              .zh = "叔叔：以前这里住着一位锁匠。你能打开哪间，哪间就归你。",
              .ja = "おじさん：前は鍵屋さんが住んでいたんだ。開けられた部屋は好きに選んでいいよ。",
              .ko = "삼촌: 열쇠공이 살던 집이거든. 네가 연 방 중에서 마음대로 고르렴.",
              .zhHant = "叔叔：以前這裡住著一位鎖匠。你能打開哪間，哪間就歸你。"}},
            {4,
             {.en = "Vudov: I'll take the attic! You can see the stars from the bed.",
              .zh = "武多夫：我要阁楼！躺在床上就能看星星。",
              .ja = "ヴドフ：屋根裏部屋にする！ベッドから星が見えるよ。",
              .ko = "부도프: 다락방으로 할래요! 침대에서 별이 보여요.",
              .zhHant = "武多夫：我要閣樓！躺在床上就能看星星。"}},
            {5,
             {.en = "Uncle: A fine choice. Now we only have forty boxes to carry in.",
              .zh = "叔叔：选得好。现在只剩四十个箱子要搬了。",
              .ja = "おじさん：いい部屋を選んだね。あとは段ボールを四十箱運ぶだけだ。",
              .ko = "삼촌: 잘 골랐구나. 이제 상자 마흔 개만 나르면 된단다.",
              .zhHant = "叔叔：選得好。現在只剩四十個箱子要搬了。"}},
        },
    .steps = "1-49",
    .items = R"({"s00_p04_brokensunumbrella_i.png":{"pop":["s00_p04_brokensunumbrella"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s07_p02_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<House2023>();

}  // namespace vaultlark::rooms
