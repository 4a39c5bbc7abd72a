// A visit to Vudov's old kindergarten.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Connects a room type to its constant sheet and emits the matching describe() function. The sheet
// is the source of the room's text, steps, items and ending, and setupStaticVars() passes it to
// install() for this object.
class Garten2023 : public RoomFrame<Garten2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Garten2023::kSheet{
    .name = "Garten2023",
    .story =
        {
            {1,
             {.en = "Vudov: My old kindergarten! The chairs have become so small.",
              .zh = "武多夫：是我以前的幼儿园！椅子变得好小啊。",
              .ja = "ヴドフ：ぼくが通った幼稚園だ！いすがすごく小さくなってる。",
              .ko = "부도프: 제가 다니던 유치원이에요! 의자가 엄청 작아졌네요.",
              .zhHant = "武多夫：是我以前的幼稚園！椅子變得好小啊。"}},
            {2,
             {.en = "Teacher: The children have hidden the story book. Could you find it before nap time?",
              .zh = "老师：孩子们把故事书藏起来了，你能在午睡前找到吗？",
              .ja = "先生：子どもたちが絵本を隠しちゃったの。お昼寝までに見つけてくれる？",
              .ko = "선생님: 아이들이 동화책을 숨겼단다. 낮잠 시간 전에 찾아 주겠니?",
              .zhHant = "老師：孩子們把故事書藏起來了，你能在午睡前找到嗎？"}},
            {3,
             {.en = "Vudov: Found it! That used to be my hiding place too.",
              .zh = "武多夫：找到了！我以前也爱把东西藏在这儿。",
              .ja = "ヴドフ：見つけた！ぼくも昔ここに隠してたんだ。",
              .ko = "부도프: 찾았어요! 저도 예전에 여기에 숨기곤 했어요.",
              .zhHant = "武多夫：找到了！我以前也愛把東西藏在這兒。"}},
            {4,
             {.en = "Teacher: I remember it well. Today you can be the one who reads.",
              .zh = "老师：我记得可清楚了。今天就由你来讲故事吧。",
              .ja = "先生：よく覚えているわ。今日はあなたが読んであげてね。",
              .ko = "선생님: 잘 기억하고 있지. 오늘은 네가 읽어 주렴.",
              .zhHant = "老師：我記得可清楚了。今天就由你來講故事吧。"}},
        },
    .steps = "1-29",
    .items = R"({
        "s01_p04_3_honeypot_i.png":{"pop":["s01_p04_3_honeypot"]},
        "s04_p03_2_2_capsuletoy_i.png":{"pop":["s04_p03_2_2_capsuletoy"]}})",
    .opening = {1, 2},
    .ending = {.node = "s03_p01_3_1_over", .lines = {{3}, {4, Ink::Yellow}}},
};

// This forces describe() to be generated for this type even though nothing here calls it.
template RoomClass describe<Garten2023>();

}  // namespace vaultlark::rooms
