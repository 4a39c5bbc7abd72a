// On the way to the campsite, the metro train breaks down.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Gives a room its content as constant data and leaves the class with one method, which hands that
// data to install. It is a plain case, with no item rules, scene texts or games: texts 1 and 2
// open the room, 3 and 4 end it.
class Metro2022 : public RoomFrame<Metro2022> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Metro2022::kSheet{
    .name = "Metro2022",
    .story =
        {
            {1,
             {.en =
                  "Uncle: Oh no, the train has broken down, and the maintenance crew has worked right through lunch.",
              .zh = "叔叔：糟了，列车出故障了，维修人员忙得连午饭都没吃。",
              .ja = "おじさん：しまった、電車が故障だ。整備の人たちはお昼も食べずに働いているよ。",
              .ko = "삼촌: 이런, 열차가 고장 났구나. 정비사들이 점심도 거르고 일하고 있어.",
              .zhHant = "叔叔：糟了，列車出故障了，維修人員忙得連午飯都沒吃。"}},
            {2,
             {.en = "Vudov: Let's help them get it going again!",
              .zh = "武多夫：我们来帮他们让列车重新开动吧！",
              .ja = "ヴドフ：また動くように、ぼくたちも手伝おう！",
              .ko = "부도프: 열차가 다시 움직이게 우리가 도와줘요!",
              .zhHant = "武多夫：我們來幫他們讓列車重新開動吧！"}},
            {3,
             {.en = "Vudov: Finally it works! The maintenance guys can have something to eat.",
              .zh = "武多夫：终于修好了！维修师傅们可以去吃点东西了。",
              .ja = "ヴドフ：やっと動いた！これで整備の人たちもごはんが食べられるね。",
              .ko = "부도프: 드디어 움직여요! 정비사 아저씨들도 이제 식사할 수 있겠어요.",
              .zhHant = "武多夫：終於修好了！維修師傅們可以去吃點東西了。"}},
            {4,
             {.en = "Uncle: Hurry up, or we'll be late for camping!",
              .zh = "叔叔：快点，不然露营要迟到了！",
              .ja = "おじさん：急ごう、キャンプに遅れちゃうぞ！",
              .ko = "삼촌: 서두르자, 캠핑에 늦겠다!",
              .zhHant = "叔叔：快點，不然露營要遲到了！"}},
        },
    .labels = {{"3-4", "结束语"}},
    .steps = "1-28",
    .pictures = {.hints = kNoStep},
    .opening = {1, 2},
    .ending = {.node = "s03_p01_1_over", .lines = {{3}, {4, Ink::Yellow}}},
};

// The template is named without a qualifier, so this line has to stay inside the namespace.
template RoomClass describe<Metro2022>();

}  // namespace vaultlark::rooms
