// A look around before the Halloween party starts.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Holds the Halloween room as a constant sheet, which setupStaticVars hands to install. Three
// lines open the room and two close it. The ids 4 and 5 occur in the story, in the label key and
// in the ending, so a change to the closing lines touches all three places.
class Halloween2022 : public RoomFrame<Halloween2022> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The hint_16 entry sets .zh alone, to two spaces, and leaves its other members at their defaults.
// It is not an empty string, so a check for emptiness would not catch it. Designated initializers
// must keep the order in which RoomSheet declares its members, which is why a new field can't be
// added at just any place.
constinit const RoomSheet Halloween2022::kSheet{
    .name = "Halloween2022",
    .story =
        {
            {1,
             {.en = "Vudov: It's finally the Halloween party you've been waiting for!",
              .zh = "武多夫：期待已久的万圣节派对终于到了！",
              .ja = "ヴドフ：待ちに待ったハロウィンパーティーだ！",
              .ko = "부도프: 드디어 기다리던 핼러윈 파티예요!",
              .zhHant = "武多夫：期待已久的萬聖節派對終於到了！"}},
            {2,
             {.en = "Vudov: Everyone's costumes are amazing.",
              .zh = "武多夫：大家的装扮都好棒。",
              .ja = "ヴドフ：みんなの仮装、すごいなあ。",
              .ko = "부도프: 다들 의상이 대단해요.",
              .zhHant = "武多夫：大家的裝扮都好棒。"}},
            {3,
             {.en = "Uncle: Before we start, let's walk around.",
              .zh = "叔叔：开始之前，我们先四处逛逛吧。",
              .ja = "おじさん：始まる前に、少し見て回ろう。",
              .ko = "삼촌: 시작하기 전에 좀 둘러보자.",
              .zhHant = "叔叔：開始之前，我們先四處逛逛吧。"}},
            {4,
             {.en = "Vudov: Wow, what a beautiful cake.",
              .zh = "武多夫：哇，好漂亮的蛋糕。",
              .ja = "ヴドフ：わあ、きれいなケーキ。",
              .ko = "부도프: 와, 정말 예쁜 케이크예요.",
              .zhHant = "武多夫：哇，好漂亮的蛋糕。"}},
            {5,
             {.en = "Uncle: The party is about to start, let's go there too.",
              .zh = "叔叔：派对就要开始了，我们也过去吧。",
              .ja = "おじさん：もうすぐパーティーが始まるよ、私たちも行こう。",
              .ko = "삼촌: 곧 파티가 시작되니 우리도 가자.",
              .zhHant = "叔叔：派對就要開始了，我們也過去吧。"}},
        },
    .labels = {{"4-5", "结束语"}},
    .steps = "1-33",
    .texts = {{"hint_16", {.zh = "  "}}},
    .opening = {1, 2, 3},
    .ending = {.node = "s04_p02_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Instantiated by hand so that the symbol exists here even though nothing in this translation unit
// calls it.
template RoomClass describe<Halloween2022>();

}  // namespace vaultlark::rooms
