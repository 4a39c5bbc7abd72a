// A night in the desert, in search of the Pharaoh's staff.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Supplies only the sheet; the second base argument, LastPosRoom, is set here and can't be changed
// from the data.
class Desert2024 : public RoomFrame<Desert2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Steps has an extra entry, 24_1, between 24 and 25. It adds a step without renumbering those
// behind it: 24 + 1 + 10 gives 35 entries, though the last is still 34. So the highest number is
// not the count, and code that treats entries as plain integers would not fit this list. The
// string also mixes ranges and single entries, parted by spaces.
constinit const RoomSheet Desert2024::kSheet{
    .name = "Desert2024",
    .story =
        {
            {1,
             {.en = "Vudov: The desert at night looks really beautiful.",
              .zh = "武多夫：夜晚的沙漠真美啊。",
              .ja = "ヴドフ：夜の砂漠って本当にきれいだね。",
              .ko = "부도프: 밤의 사막은 정말 아름다워요.",
              .zhHant = "武多夫：夜晚的沙漠真美啊。"}},
            {2,
             {.en = "Uncle: Stop being lazy and quickly find the Pharaoh's staff.",
              .zh = "叔叔：别偷懒了，快去找法老的权杖。",
              .ja = "おじさん：怠けてないで、早くファラオの杖を探しなさい。",
              .ko = "삼촌: 게으름 피우지 말고 어서 파라오의 지팡이를 찾으렴.",
              .zhHant = "叔叔：別偷懶了，快去找法老的權杖。"}},
            {3,
             {.en = "Vudov: Got it, I'll go find it now!",
              .zh = "武多夫：知道了，我这就去找！",
              .ja = "ヴドフ：わかった、すぐ探してくる！",
              .ko = "부도프: 알겠어요, 지금 찾으러 갈게요!",
              .zhHant = "武多夫：知道了，我這就去找！"}},
            {4,
             {.en = "Vudov: Ah, I found it.",
              .zh = "武多夫：啊，我找到了。",
              .ja = "ヴドフ：あ、見つけた。",
              .ko = "부도프: 아, 찾았어요.",
              .zhHant = "武多夫：啊，我找到了。"}},
            {5,
             {.en = "Uncle: As expected of you. Let's head back.",
              .zh = "叔叔：不愧是你，我们回去吧。",
              .ja = "おじさん：さすがだね。さあ、戻ろう。",
              .ko = "삼촌: 역시 너로구나. 이제 돌아가자.",
              .zhHant = "叔叔：不愧是你，我們回去吧。"}},
        },
    .steps = "1-24 24_1 25-34",
    .opening = {1, 2, 3},
    .ending = {.node = "s04_p03_2_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Desert2024>();

}  // namespace vaultlark::rooms
