// A bedtime story about a prince under a curse.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// A story told in a fixed order of lines, with no logic in the class: the sheet says which lines
// open the room and which close it.
class Beauty : public RoomFrame<Beauty> {
public:
    static const RoomSheet kSheet;

    // Nothing is computed here, so the result depends only on the sheet and on install.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Beauty::kSheet{
    .name = "Beauty",
    .story =
        {
            {1,
             {.en = "Vudov: Uncle, I can't sleep, tell me a story.",
              .zh = "武多夫：叔叔，我睡不着，给我讲个故事吧。",
              .ja = "ヴドフ：おじさん、眠れないよ。お話を聞かせて。",
              .ko = "부도프: 삼촌, 잠이 안 와요. 이야기 하나 해 주세요.",
              .zhHant = "武多夫：叔叔，我睡不著，給我講個故事吧。"}},
            {2,
             {.en =
                  "Uncle: A long time ago,there was a prince who was cursed by a wicked witch. The curse transformed him into a fearsome beast...",
              .zh = "叔叔：很久以前，有位王子中了邪恶女巫的诅咒，变成了一头可怕的野兽……",
              .ja =
                  "おじさん：昔々、悪い魔女に呪いをかけられた王子がいました。王子は恐ろしい野獣の姿に変えられて……",
              .ko =
                  "삼촌: 옛날 옛적에 나쁜 마녀의 저주를 받은 왕자가 있었단다. 저주 때문에 왕자는 무서운 야수로 변했지...",
              .zhHant = "叔叔：很久以前，有位王子中了邪惡女巫的詛咒，變成了一頭可怕的野獸……"}},
            {3,
             {.en =
                  "Uncle: And in the end, the witch relented and lifted the curse, turning the beast back into a handsome prince.\nThe prince and the princess lived happily ever after.",
              .zh =
                  "叔叔：最后，女巫心软了，解除了诅咒，野兽变回了英俊的王子。\n王子和公主从此过上了幸福的生活。",
              .ja =
                  "おじさん：最後には魔女も心を和らげて呪いを解き、野獣は立派な王子に戻りました。\n王子とお姫様はいつまでも幸せに暮らしました。",
              .ko =
                  "삼촌: 마침내 마녀는 마음을 풀고 저주를 거두었고, 야수는 멋진 왕자로 돌아왔단다.\n왕자와 공주는 오래오래 행복하게 살았지.",
              .zhHant =
                  "叔叔：最後，女巫心軟了，解除了詛咒，野獸變回了英俊的王子。\n王子和公主從此過上了幸福的生活。"}},
            {4,
             {.en = "Uncle: What do you think of this story, Vudov?",
              .zh = "叔叔：武多夫，你觉得这个故事怎么样？",
              .ja = "おじさん：ヴドフ、このお話はどうだった？",
              .ko = "삼촌: 부도프, 이 이야기 어땠니?",
              .zhHant = "叔叔：武多夫，你覺得這個故事怎麼樣？"}},
            {5,
             {.en = "Vudov: ZZZZ...",
              .zh = "武多夫：呼噜噜……",
              .ja = "ヴドフ：すやすや……",
              .ko = "부도프: 쿨쿨...",
              .zhHant = "武多夫：呼嚕嚕……"}},
        },
    .labels = {{"3-5", "结束语"}},
    .steps = "1-36",
    .items = R"({"s00_p01_2_ink_i.png":{"pop":["s00_p01_2_ink"]}})",
    .opening = {1, 2},
    .ending = {.node = "s02_p02_over", .lines = {{3}, {4, Ink::Yellow}, {5}}},
};

// The name here must be that of the class above, since the template is chosen by type.
template RoomClass describe<Beauty>();

}  // namespace vaultlark::rooms
