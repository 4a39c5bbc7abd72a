// A second-hand bookshop, and a story without its last page.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Holds the content of a room that also sets a flag for reloading sprite sheets. The flag travels
// in the same constant sheet as the dialogue and the item rule, so setupStaticVars needs no
// special case for it. Four of the five story lines open the room, which leaves one for the
// ending.
class Book2023 : public RoomFrame<Book2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The flag stands between items and opening because designated initializers must follow the
// declaration order of RoomSheet; moving it elsewhere would stop the build. Ending is a list of
// lines even with one element, hence the double braces around 5, which names no ink and keeps the
// default.
constinit const RoomSheet Book2023::kSheet{
    .name = "Book2023",
    .story =
        {
            {1,
             {.en = "Vudov: This book was so exciting, but the last page is missing!",
              .zh = "武多夫：这本书太精彩了，可是最后一页不见了！",
              .ja = "ヴドフ：この本すごく面白いのに、最後のページがないよ！",
              .ko = "부도프: 이 책 정말 재미있는데 마지막 장이 없어요!",
              .zhHant = "武多夫：這本書太精彩了，可是最後一頁不見了！"}},
            {2,
             {.en = "Uncle: It must have fallen out in the bookshop.",
              .zh = "叔叔：一定是掉在书店里了。",
              .ja = "おじさん：きっと本屋さんで抜け落ちたんだね。",
              .ko = "삼촌: 서점에서 빠진 모양이구나.",
              .zhHant = "叔叔：一定是掉在書店裡了。"}},
            {3,
             {.en = "Vudov: I won't be able to sleep until I know how it ends.",
              .zh = "武多夫：不知道结局，我会睡不着的。",
              .ja = "ヴドフ：結末がわからないと眠れないよ。",
              .ko = "부도프: 결말을 모르면 잠이 안 올 거예요.",
              .zhHant = "武多夫：不知道結局，我會睡不著的。"}},
            {4,
             {.en = "Uncle: Then search the shelves, and look out for some tape as well.",
              .zh = "叔叔：那就去书架上找找，顺便找卷胶带。",
              .ja = "おじさん：じゃあ本棚を探そう。テープも忘れずにね。",
              .ko = "삼촌: 그럼 책장을 뒤져 보렴. 테이프도 같이 찾고.",
              .zhHant = "叔叔：那就去書架上找找，順便找捲膠帶。"}},
            {5,
             {.en = "Vudov: Mended! And the last page says: \"To be continued.\" Oh no!",
              .zh = "武多夫：补好了！最后一页写的是：“未完待续”。不会吧！",
              .ja = "ヴドフ：直った！最後のページは……「つづく」。そんなあ！",
              .ko = "부도프: 고쳤다! 마지막 장에는 \"다음 권에 계속\"이래요. 이럴 수가!",
              .zhHant = "武多夫：補好了！最後一頁寫的是：「未完待續」。不會吧！"}},
        },
    .steps = "1-31",
    .items = R"({"s00_p01_1_tape_i.png":{"pop":["s00_p01_1_tape"]}})",
    .reloadsSpriteSheets = true,
    .opening = {1, 2, 3, 4},
    .ending = {.node = "s02_p03_3_over", .lines = {{5}}},
};

template RoomClass describe<Book2023>();

}  // namespace vaultlark::rooms
