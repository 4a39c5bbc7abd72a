// A date at an art show, which is to end in a proposal.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Defines a room through one constant table and a single override that gives the table to install.
// Four story lines are split by number between the opening, 1 and 2, and the ending, 3 and 4. The
// item rules describe two items that combine into a third.
class ArtShow : public RoomFrame<ArtShow> {
public:
    // Static, so the objects of this class share one table and carry no copy of it.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Each half of the broom and dustpan pair names the other, and both give the same cleanset result
// and the same hints, so an edit to one entry needs its mirror in the other. This table also sets
// firstScene; a table that leaves a member out gets that member's default. Designated initialisers
// must follow the order in which RoomSheet declares its members, so a new one can't be put just
// anywhere.
constinit const RoomSheet ArtShow::kSheet{
    .name = "ArtShow",
    .story =
        {
            {1,
             {.en = "Uncle: I'm going to propose at the art show today, but nothing is ready yet.",
              .zh = "叔叔：我打算今天在美术展上求婚，可是还什么都没准备好。",
              .ja = "おじさん：今日、美術展でプロポーズするんだが、まだ何も準備できていないんだ。",
              .ko = "삼촌: 오늘 미술 전시회에서 청혼할 건데 아직 아무 준비도 못 했구나.",
              .zhHant = "叔叔：我打算今天在美術展上求婚，可是還什麼都沒準備好。"}},
            {2,
             {.en = "Vudov: Enjoy your date, and leave the rest to me!",
              .zh = "武多夫：你安心去约会，剩下的交给我吧！",
              .ja = "ヴドフ：デートを楽しんできて。あとはぼくにまかせて！",
              .ko = "부도프: 데이트 즐기세요. 나머지는 저한테 맡기시고요!",
              .zhHant = "武多夫：你安心去約會，剩下的交給我吧！"}},
            {3,
             {.en = "Uncle: Thank you for the proposal. It was amazing!",
              .zh = "叔叔：谢谢你帮我策划求婚，真是太棒了！",
              .ja = "おじさん：プロポーズを手伝ってくれてありがとう。最高だったよ！",
              .ko = "삼촌: 청혼을 도와줘서 고맙다. 정말 멋졌어!",
              .zhHant = "叔叔：謝謝你幫我策劃求婚，真是太棒了！"}},
            {4,
             {.en = "Vudov: It's my pleasure.",
              .zh = "武多夫：这是我的荣幸。",
              .ja = "ヴドフ：どういたしまして。",
              .ko = "부도프: 도움이 돼서 기뻐요.",
              .zhHant = "武多夫：這是我的榮幸。"}},
        },
    .labels = {{"1-2", "开场语"}, {"3-4", "结束语"}},
    .steps = "1-2 2_1 3-12 12_1 13-30",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s00_p01_broom_i.png":{"combine":["s04_p02_3_dustpan_i.png"],
            "combineItem":["s04_p02_3_cleanset_i.png"],"hints":["hint_9","answer_9"]},
        "s04_p02_3_dustpan_i.png":{"combine":["s00_p01_broom_i.png"],
            "combineItem":["s04_p02_3_cleanset_i.png"],"hints":["hint_9","answer_9"]}})",
    .firstScene = "s00_gameStart",
    .opening = {1, 2},
    .ending = {.node = "s00_p05_over", .lines = {{3}, {4, Ink::Yellow}}},
};

template RoomClass describe<ArtShow>();

}  // namespace vaultlark::rooms
