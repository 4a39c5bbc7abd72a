// Vudov's first day of work at a shop.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Supplies a room's content through one constant sheet and adds no behaviour beyond installing it.
// The story table is keyed by id, the opening and the ending refer to those ids, and
// setupStaticVars gives the sheet to the room through install.
class Store2024 : public RoomFrame<Store2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// No items are named, so that field keeps its default value. Fields that are given must stay in
// the order RoomSheet declares them, as designated initializers require. Ids 1 to 3 go to the
// opening, 4 and 5 to the ending.
constinit const RoomSheet Store2024::kSheet{
    .name = "Store2024",
    .story =
        {
            {1,
             {.en = "Vudov: Whew, I almost got late. The store is about to open.",
              .zh = "武多夫：呼，差点迟到，马上就要开店了。",
              .ja = "ヴドフ：ふう、遅刻するところだった。もうすぐ開店だ。",
              .ko = "부도프: 휴, 지각할 뻔했네. 곧 가게 문을 열겠어.",
              .zhHant = "武多夫：呼，差點遲到，馬上就要開店了。"}},
            {2,
             {.en = "Clerk: Good morning!",
              .zh = "店员：早上好！",
              .ja = "店員：おはようございます！",
              .ko = "점원: 좋은 아침이에요!",
              .zhHant = "店員：早上好！"}},
            {3,
             {.en = "Vudov: Good morning!",
              .zh = "武多夫：早上好！",
              .ja = "ヴドフ：おはようございます！",
              .ko = "부도프: 안녕하세요!",
              .zhHant = "武多夫：早上好！"}},
            {4,
             {.en = "Clerk: As expected from you, you're quick even on your first day.",
              .zh = "店员：不愧是你，第一天就这么麻利。",
              .ja = "店員：さすがだね、初日から手際がいい。",
              .ko = "점원: 역시 대단해요, 첫날부터 손이 빠르네요.",
              .zhHant = "店員：不愧是你，第一天就這麼麻利。"}},
            {5,
             {.en = "Vudov: That's because you all took good care of me.",
              .zh = "武多夫：多亏了大家的照顾。",
              .ja = "ヴドフ：みなさんがよくしてくれたおかげです。",
              .ko = "부도프: 다들 잘 챙겨 주신 덕분이에요.",
              .zhHant = "武多夫：多虧了大家的照顧。"}},
        },
    .steps = "1-34",
    .opening = {1, 2, 3},
    .ending = {.node = "s01_p02_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Store2024>();

}  // namespace vaultlark::rooms
