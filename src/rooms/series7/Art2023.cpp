// A painter's studio on the eve of an exhibition.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Represents a room purely through its data: a short opening, a three-line ending and a range of
// steps. setupStaticVars() delivers the sheet to install(), and RoomFrame supplies the rest of the
// class's behaviour.
class Art2023 : public RoomFrame<Art2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Art2023::kSheet{
    .name = "Art2023",
    .story =
        {
            {1,
             {.en = "Uncle: The exhibition opens tomorrow, and one frame is still empty.",
              .zh = "叔叔：画展明天就开幕了，还有一个画框空着。",
              .ja = "おじさん：展覧会は明日からなのに、額縁がひとつ空っぽだ。",
              .ko = "삼촌: 전시회가 내일인데 액자 하나가 아직 비어 있구나.",
              .zhHant = "叔叔：畫展明天就開幕了，還有一個畫框空著。"}},
            {2,
             {.en = "Vudov: Find me paints and a brush, and I'll fill it myself!",
              .zh = "武多夫：只要找到颜料和画笔，我来画一幅！",
              .ja = "ヴドフ：絵の具と筆があれば、ぼくが描いてあげる！",
              .ko = "부도프: 물감이랑 붓만 찾으면 제가 그릴게요!",
              .zhHant = "武多夫：只要找到顏料和畫筆，我來畫一幅！"}},
            {3,
             {.en = "Vudov: Finished! What do you think of my masterpiece?",
              .zh = "武多夫：画好了！我的杰作怎么样？",
              .ja = "ヴドフ：できた！ぼくの傑作、どう思う？",
              .ko = "부도프: 완성! 제 걸작 어때요?",
              .zhHant = "武多夫：畫好了！我的傑作怎麼樣？"}},
            {4,
             {.en = "Uncle: Wonderful! I've never seen such a lively potato.",
              .zh = "叔叔：太棒了！我从没见过这么传神的土豆。",
              .ja = "おじさん：すばらしい！こんなに生き生きしたジャガイモは初めてだ。",
              .ko = "삼촌: 훌륭해! 이렇게 생생한 감자는 처음 보는구나.",
              .zhHant = "叔叔：太棒了！我從沒見過這麼傳神的馬鈴薯。"}},
            {5,
             {.en = "Vudov: Uncle, it's a portrait of you.",
              .zh = "武多夫：叔叔，这是你的肖像。",
              .ja = "ヴドフ：おじさん、それ、おじさんの似顔絵だよ。",
              .ko = "부도프: 삼촌, 그거 삼촌 초상화예요.",
              .zhHant = "武多夫：叔叔，這是你的肖像。"}},
        },
    .steps = "1-32",
    .opening = {1, 2},
    .ending = {.node = "s04_p03_2_2_over", .lines = {{3}, {4, Ink::Yellow}, {5}}},
};

// This stands after the class and its sheet because the instantiation needs the complete type. A
// program may contain only one such definition for a given type.
template RoomClass describe<Art2023>();

}  // namespace vaultlark::rooms
