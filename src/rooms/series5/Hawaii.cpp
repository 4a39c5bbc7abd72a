// A summer holiday in Hawaii, if only the ticket turns up.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Supplies a room as constant data, which the class's only method passes to install. This table
// uses few of the optional parts: it sets no item rules, labels or games, so those members keep
// their defaults. Texts 1 to 4 open the room and 5 ends it, while 6 belongs to a scene in between,
// so the numbers don't give the order in which texts appear.
class Hawaii : public RoomFrame<Hawaii> {
public:
    // Public, so that code outside the class can name the table without going through a room
    // object.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The ending has a single line, yet lines still needs two pairs of braces: the outer pair is the
// list, the inner pair its one entry, which could also carry an ink. Text 6 is reached through
// textCases, where it is tied to s00_p02_3_1.
constinit const RoomSheet Hawaii::kSheet{
    .name = "Hawaii",
    .story =
        {
            {1,
             {.en = "Vudov: Summer vacation is here! Hawaii, here we come!",
              .zh = "武多夫：放暑假啦！夏威夷，我们来了！",
              .ja = "ヴドフ：夏休みだ！ハワイへ出発！",
              .ko = "부도프: 여름 방학이다! 하와이야, 기다려!",
              .zhHant = "武多夫：放暑假啦！夏威夷，我們來了！"}},
            {2,
             {.en = "Uncle: It's almost time to board. Have you got your ticket?",
              .zh = "叔叔：快要登机了，你的机票拿好了吗？",
              .ja = "おじさん：もうすぐ搭乗だよ。チケットは持っているかい？",
              .ko = "삼촌: 곧 탑승 시간이야. 비행기표는 챙겼니?",
              .zhHant = "叔叔：快要登機了，你的機票拿好了嗎？"}},
            {3,
             {.en = "Vudov: Uh-oh... I had it just a moment ago.",
              .zh = "武多夫：糟糕……刚才还在的。",
              .ja = "ヴドフ：あれれ……さっきまであったのに。",
              .ko = "부도프: 어라... 조금 전까지 있었는데요.",
              .zhHant = "武多夫：糟糕……剛才還在的。"}},
            {4,
             {.en = "Uncle: Quick, let's look for it!",
              .zh = "叔叔：快，我们赶紧找找！",
              .ja = "おじさん：急いで探そう！",
              .ko = "삼촌: 어서 찾아보자!",
              .zhHant = "叔叔：快，我們趕緊找找！"}},
            {5,
             {.en = "Vudov&Uncle: Look! The celebration is on! It must be an unforgettable summer vacation! ",
              .zh = "武多夫和叔叔：看！庆典开始了！这一定会是个难忘的暑假！",
              .ja = "ヴドフとおじさん：見て！お祭りが始まったよ！きっと忘れられない夏休みになるね！",
              .ko = "부도프와 삼촌: 보세요! 축제가 시작됐어요! 잊지 못할 여름 방학이 될 거예요!",
              .zhHant = "武多夫和叔叔：看！慶典開始了！這一定會是個難忘的暑假！"}},
            {6,
             {.en = "We finally got to the hotel.",
              .zh = "我们终于到酒店了。",
              .ja = "やっとホテルに着いた。",
              .ko = "드디어 호텔에 도착했다.",
              .zhHant = "我們終於到酒店了。"}},
        },
    .steps = "1-34",
    .pictures = {.hints = kNoStep},
    .opening = {1, 2, 3, 4},
    .textCases = {{"s00_p02_3_1", "s00_p02_3_1_hint", 6}},
    .ending = {.node = "s04_p02_over", .lines = {{5}}},
};

// The return type and name must match the describe template, or this is not a valid instantiation
// of it.
template RoomClass describe<Hawaii>();

}  // namespace vaultlark::rooms
