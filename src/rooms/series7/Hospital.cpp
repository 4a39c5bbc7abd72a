// A check-up, and a doctor without her stethoscope.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Supplies one puzzle room as constant data, with no puzzle logic in the class itself. Dialogue
// sits in a numbered table, and the opening and ending cite those numbers, so wording and order of
// speech can be edited apart. When setupStaticVars runs on a room object, it passes that object
// and the shared sheet to install.
class Hospital : public RoomFrame<Hospital> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Opening cites 1, 2 and 3 and ending cites 4 and 5, so the five story entries are each used once.
// Renumbering an entry means changing the list that cites it too. Entry 5 is marked yellow; 4
// names no ink and keeps the default.
constinit const RoomSheet Hospital::kSheet{
    .name = "Hospital",
    .story =
        {
            {1,
             {.en = "Uncle: It's time for your check-up. There's nothing to be afraid of.",
              .zh = "叔叔：该体检了，没什么好怕的。",
              .ja = "おじさん：今日は健康診断だ。怖がることはないよ。",
              .ko = "삼촌: 건강 검진을 받을 시간이야. 무서워할 것 없단다.",
              .zhHant = "叔叔：該體檢了，沒什麼好怕的。"}},
            {2,
             {.en = "Doctor: I'm sorry, I can't begin. My stethoscope has disappeared.",
              .zh = "医生：抱歉，还不能开始，我的听诊器不见了。",
              .ja = "お医者さん：ごめんなさい、聴診器がなくて始められないんです。",
              .ko = "의사: 미안해요, 청진기가 없어져서 시작할 수가 없네요.",
              .zhHant = "醫生：抱歉，還不能開始，我的聽診器不見了。"}},
            {3,
             {.en = "Vudov: I'll look for it, as long as there are no injections!",
              .zh = "武多夫：只要不打针，我就帮你找！",
              .ja = "ヴドフ：注射をしないなら、探してあげる！",
              .ko = "부도프: 주사만 안 놓으면 제가 찾아 드릴게요!",
              .zhHant = "武多夫：只要不打針，我就幫你找！"}},
            {4,
             {.en = "Vudov: Here it is! The teddy bear on the ward was wearing it.",
              .zh = "武多夫：找到了！挂在病房那只玩具熊的脖子上呢。",
              .ja = "ヴドフ：あった！病室のクマのぬいぐるみが首にかけてたよ。",
              .ko = "부도프: 찾았어요! 병실의 곰 인형이 목에 걸고 있었어요.",
              .zhHant = "武多夫：找到了！掛在病房那隻玩具熊的脖子上呢。"}},
            {5,
             {.en = "Doctor: After all that running about, I can tell you're in perfect health.",
              .zh = "医生：跑了这么久还这么精神，你的身体棒极了。",
              .ja = "お医者さん：あれだけ走り回れるなら、健康そのものですね。",
              .ko = "의사: 그렇게 뛰어다니는 걸 보니 아주 건강하네요.",
              .zhHant = "醫生：跑了這麼久還這麼精神，你的身體棒極了。"}},
        },
    .steps = "1-34",
    .items = R"({"s00_p02_1_box_i.png":{"pop":["s00_p02_1_box"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s06_p02_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Must name this file's own class: a program may hold only one such explicit instantiation for
// each type.
template RoomClass describe<Hospital>();

}  // namespace vaultlark::rooms
