// A panda cub is hiding from its keepers.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Keeps a small room entirely in a compile-time table, with no item rules and no interlude.
// Setting up a room object means one call that pairs the object with this table. The opening and
// ending lists index the dialogue by number, which lets all five languages of a line move
// together.
class Panda : public RoomFrame<Panda> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Because of constinit, the build fails if any value here can't be computed at compile time. The
// sheet is therefore ready before dynamic initializers run, and code that uses it during startup
// can't find it half built.
constinit const RoomSheet Panda::kSheet{
    .name = "Panda",
    .story =
        {
            {1,
             {.en = "Uncle: The keepers say that the panda cub hasn't come for breakfast.",
              .zh = "叔叔：饲养员说熊猫宝宝没来吃早饭。",
              .ja = "おじさん：パンダの赤ちゃんが朝ごはんに来ないそうだ。",
              .ko = "삼촌: 사육사 말이 아기 판다가 아침을 먹으러 안 왔다는구나.",
              .zhHant = "叔叔：飼養員說熊貓寶寶沒來吃早飯。"}},
            {2,
             {.en = "Vudov: I can see little paw prints. Let's follow them!",
              .zh = "武多夫：这里有小脚印，我们跟上去看看！",
              .ja = "ヴドフ：小さな足あとがあるよ。たどってみよう！",
              .ko = "부도프: 작은 발자국이 보여요. 따라가 봐요!",
              .zhHant = "武多夫：這裡有小腳印，我們跟上去看看！"}},
            {3,
             {.en = "Vudov: There it is, fast asleep in the bamboo basket!",
              .zh = "武多夫：在那儿呢，在竹筐里睡得正香！",
              .ja = "ヴドフ：いた！竹かごの中でぐっすり寝てる！",
              .ko = "부도프: 저기 있어요, 대나무 바구니에서 쿨쿨 자고 있어요!",
              .zhHant = "武多夫：在那兒呢，在竹筐裡睡得正香！"}},
            {4,
             {.en = "Uncle: Sleeping through breakfast? It reminds me of someone.",
              .zh = "叔叔：睡过了早饭？真像某个人啊。",
              .ja = "おじさん：朝ごはんまで寝過ごすとは、誰かさんにそっくりだ。",
              .ko = "삼촌: 아침도 거르고 자다니, 누구랑 꼭 닮았구나.",
              .zhHant = "叔叔：睡過了早飯？真像某個人啊。"}},
        },
    .steps = "1-30",
    .opening = {1, 2},
    .ending = {.node = "s04_p03_2_over", .lines = {{3}, {4, Ink::Yellow}}},
};

template RoomClass describe<Panda>();

}  // namespace vaultlark::rooms
