// Shopping for a hotpot without the shopping list.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Packs a room's dialogue, step range and ending into one read-only object that all instances
// share. Control enters through setupStaticVars, which gives install the object and the sheet in
// one call. The class passes itself to RoomFrame as a template argument, so the base is a separate
// type for this room.
class Market : public RoomFrame<Market> {
public:
    // Only a declaration; the storage and the values come from the definition below the class,
    // which has to exist exactly once.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Entry 5 quotes a word. The English and Korean texts use plain double quotes, which need a
// backslash inside an ordinary literal, while the Chinese and Japanese quotation marks are other
// characters and need none.
constinit const RoomSheet Market::kSheet{
    .name = "Market",
    .story =
        {
            {1,
             {.en = "Uncle: We're having hotpot tonight. Have you got the shopping list?",
              .zh = "叔叔：今晚吃火锅，购物清单带了吗？",
              .ja = "おじさん：今夜は鍋にしよう。買い物メモは持ったかい？",
              .ko = "삼촌: 오늘 저녁은 전골이란다. 장보기 목록은 챙겼니?",
              .zhHant = "叔叔：今晚吃火鍋，購物清單帶了嗎？"}},
            {2,
             {.en = "Vudov: I had it a moment ago. The wind tore it out of my hand!",
              .zh = "武多夫：刚才还在呢，被风吹跑了！",
              .ja = "ヴドフ：さっきまで持ってたのに、風に飛ばされちゃった！",
              .ko = "부도프: 방금까지 있었는데 바람에 날아갔어요!",
              .zhHant = "武多夫：剛才還在呢，被風吹跑了！"}},
            {3,
             {.en = "Uncle: Then we'll try every stall in the market before it closes.",
              .zh = "叔叔：那就趁市场还没关门，挨个摊位找找吧。",
              .ja = "おじさん：じゃあ市場が閉まる前に、お店を全部回ってみよう。",
              .ko = "삼촌: 그럼 시장이 문 닫기 전에 가게를 다 돌아보자.",
              .zhHant = "叔叔：那就趁市場還沒關門，挨個攤位找找吧。"}},
            {4,
             {.en = "Vudov: Cabbage, tofu, mushrooms and pudding. That's everything!",
              .zh = "武多夫：白菜、豆腐、蘑菇，还有布丁。买齐啦！",
              .ja = "ヴドフ：白菜、豆腐、きのこ、それにプリン。全部そろったよ！",
              .ko = "부도프: 배추, 두부, 버섯, 그리고 푸딩. 다 샀어요!",
              .zhHant = "武多夫：白菜、豆腐、蘑菇，還有布丁。買齊啦！"}},
            {5,
             {.en = "Uncle: Funny, \"pudding\" isn't in my handwriting.",
              .zh = "叔叔：奇怪，“布丁”可不是我的笔迹。",
              .ja = "おじさん：おかしいな、「プリン」だけ字が違うぞ。",
              .ko = "삼촌: 이상하네, \"푸딩\"은 내 글씨가 아닌데.",
              .zhHant = "叔叔：奇怪，「布丁」可不是我的筆跡。"}},
        },
    .steps = "1-36",
    .opening = {1, 2, 3},
    .ending = {.node = "s04_p04_3_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Market>();

}  // namespace vaultlark::rooms
