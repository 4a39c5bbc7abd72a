// The gardening contest's medal is lost in the garden.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Garden2024 : public RoomFrame<Garden2024, LastPosRoom> {
public:
    // One sheet serves the whole class, however many room objects exist, and being const it can't
    // hold per-visit state.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Read as inclusive ranges, the steps come to 37 entries: 1 to 35 in order, plus 7_1 between 7 and
// 8 and 23_1 between 23 and 24. The suffixed form adds a step without renumbering the later ones.
// The ending has a single line, 4, and names no ink, so the default applies.
constinit const RoomSheet Garden2024::kSheet{
    .name = "Garden2024",
    .story =
        {
            {1,
             {.en = "Uncle: The garden is really beautiful!",
              .zh = "叔叔：花园真漂亮！",
              .ja = "おじさん：庭が本当にきれいだね！",
              .ko = "삼촌: 정원이 정말 아름답구나!",
              .zhHant = "叔叔：花園真漂亮！"}},
            {2,
             {.en = "Vudov: Yes! Doing some gardening truly brings joy!",
              .zh = "武多夫：是啊！做园艺真让人开心！",
              .ja = "ヴドフ：うん！庭いじりって本当に楽しいね！",
              .ko = "부도프: 네! 정원을 가꾸면 정말 즐거워요!",
              .zhHant = "武多夫：是啊！做園藝真讓人開心！"}},
            {3,
             {.en = "Vudov: Huh? Where is the medal we won at the gardening contest?",
              .zh = "武多夫：咦？我们在园艺比赛上得的奖牌呢？",
              .ja = "ヴドフ：あれ？園芸コンテストでもらったメダルはどこ？",
              .ko = "부도프: 어? 원예 대회에서 받은 메달이 어디 갔죠?",
              .zhHant = "武多夫：咦？我們在園藝比賽上得的獎牌呢？"}},
            {4,
             {.en = "Vudov: Found it! I'm glad it wasn't lost!",
              .zh = "武多夫：找到了！还好没弄丢！",
              .ja = "ヴドフ：あった！なくしてなくてよかった！",
              .ko = "부도프: 찾았어요! 잃어버리지 않아서 다행이에요!",
              .zhHant = "武多夫：找到了！還好沒弄丟！"}},
        },
    .steps = "1-7 7_1 8-23 23_1 24-35",
    .items = R"({"s04_p03_1_box_i.png":{"pop":["s04_p03_1_box"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s02_p02_1_2_over", .lines = {{4}}},
};

template RoomClass describe<Garden2024>();

}  // namespace vaultlark::rooms
