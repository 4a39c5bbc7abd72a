// A new museum whose exhibits come to life.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Supplies the museum room as constant data and passes it to install in setupStaticVars. The story
// has four lines: 1 and 2 open the room, 3 and 4 close it. The label key is therefore 3-4, in step
// with the ending.
class Museum2022 : public RoomFrame<Museum2022> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Steps are listed in an order that differs from their numbers: 51 stands between 39 and 40. The
// list reads 1 to 39, then 51, then 40 to 50, which makes 39 + 1 + 11 = 51 steps. Sorting it or
// shortening it to 1-51 would keep the count but move step 51 to the end.
constinit const RoomSheet Museum2022::kSheet{
    .name = "Museum2022",
    .story =
        {
            {1,
             {.en =
                  "Vudov: There is a new museum opened nearby. It is said that there is a statue of Prometheus. Go and have a look.",
              .zh = "武多夫：附近新开了一家博物馆，听说里面有普罗米修斯的雕像，去看看吧。",
              .ja = "ヴドフ：近くに新しい博物館ができたよ。プロメテウスの像があるんだって。見に行こう。",
              .ko = "부도프: 근처에 박물관이 새로 생겼어요. 프로메테우스 조각상이 있대요. 보러 가요.",
              .zhHant = "武多夫：附近新開了一家博物館，聽說裡面有普羅米修斯的雕像，去看看吧。"}},
            {2,
             {.en = "Uncle: I heard that the exhibits inside will come to life at some point!",
              .zh = "叔叔：听说里面的展品到了某个时候就会活过来！",
              .ja = "おじさん：あそこの展示品は、ある時間になると動き出すらしいぞ！",
              .ko = "삼촌: 그곳 전시품들은 때가 되면 살아 움직인다더구나!",
              .zhHant = "叔叔：聽說裡面的展品到了某個時候就會活過來！"}},
            {3,
             {.en = "Vudov: My God! Incredible!",
              .zh = "武多夫：天哪！太不可思议了！",
              .ja = "ヴドフ：うわあ！信じられない！",
              .ko = "부도프: 세상에! 믿을 수가 없어요!",
              .zhHant = "武多夫：天哪！太不可思議了！"}},
            {4,
             {.en = "Uncle: I saw a lot of strange things today.",
              .zh = "叔叔：今天见到了好多稀奇的东西。",
              .ja = "おじさん：今日は不思議なものをたくさん見たね。",
              .ko = "삼촌: 오늘은 신기한 것을 많이 봤구나.",
              .zhHant = "叔叔：今天見到了好多稀奇的東西。"}},
        },
    .labels = {{"3-4", "结束语"}},
    .steps = "1-39 51 40-50",
    .items = R"({
        "s01_p01_1_1_timer_i.png":{"pop":["s01_p01_1_1_timer"]},
        "s01_p02_3_3_box_i.png":{"pop":["s01_p02_3_3_box"]},
        "s03_p02_1_2_1_mask_i.png":{"pop":["s03_p02_1_2_1_mask"]}})",
    .opening = {1, 2},
    .ending = {.node = "s06_p02_over", .lines = {{3}, {4, Ink::Yellow}}},
};

template RoomClass describe<Museum2022>();

}  // namespace vaultlark::rooms
