// A visit to a martial arts gym.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Describes the martial arts gym with one of the plainest sheets: dialogue, a step range, an
// opening and an ending. setupStaticVars passes it to install. Fields the sheet doesn't name, such
// as items and games, take the defaults of RoomSheet.
class Kongfu : public RoomFrame<Kongfu> {
public:
    // Declared here without a value; the definition below the class supplies it, and there must be
    // exactly one in the program.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// constinit makes the build fail if part of this initializer would have to run at startup. The
// sheet is therefore complete before any constructor of a global object runs, whatever the order
// of the translation units. Keep run-time calls out of it.
constinit const RoomSheet Kongfu::kSheet{
    .name = "Kongfu",
    .story =
        {
            {1,
             {.en =
                  "Uncle: I heard that there's a martial arts gym nearby that teaches Chinese Kung Fu. Do you want to go check it out?",
              .zh = "叔叔：听说附近有家教中国功夫的武馆，想去看看吗？",
              .ja = "おじさん：近くに中国のカンフーを教える道場があるらしい。見に行ってみるかい？",
              .ko = "삼촌: 근처에 중국 쿵후를 가르치는 도장이 있다더구나. 가 볼래?",
              .zhHant = "叔叔：聽說附近有家教中國功夫的武館，想去看看嗎？"}},
            {2,
             {.en = "Vudov: Wow, really? I've always wanted to learn Kung Fu!",
              .zh = "武多夫：哇，真的吗？我一直想学功夫！",
              .ja = "ヴドフ：わあ、本当？ずっとカンフーを習いたかったんだ！",
              .ko = "부도프: 와, 정말요? 늘 쿵후를 배우고 싶었어요!",
              .zhHant = "武多夫：哇，真的嗎？我一直想學功夫！"}},
            {3,
             {.en = "Uncle: Then let's go see how they practice!",
              .zh = "叔叔：那我们就去看看他们怎么练功吧！",
              .ja = "おじさん：じゃあ、稽古の様子を見に行こう！",
              .ko = "삼촌: 그럼 어떻게 수련하는지 보러 가자!",
              .zhHant = "叔叔：那我們就去看看他們怎麼練功吧！"}},
            {4,
             {.en =
                  "Uncle: As expected, their reputation is well-deserved. Their Kung Fu skills are excellent!",
              .zh = "叔叔：果然名不虚传，他们的功夫真了得！",
              .ja = "おじさん：さすが評判どおりだ。見事なカンフーだね！",
              .ko = "삼촌: 역시 명불허전이구나. 쿵후 실력이 대단해!",
              .zhHant = "叔叔：果然名不虛傳，他們的功夫真了得！"}},
            {5,
             {.en = "Vudov: It's so cool. I really want to be their student!",
              .zh = "武多夫：太帅了，我好想拜他们为师！",
              .ja = "ヴドフ：かっこいいなあ。ぼくも弟子入りしたい！",
              .ko = "부도프: 정말 멋져요. 저도 제자가 되고 싶어요!",
              .zhHant = "武多夫：太帥了，我好想拜他們為師！"}},
        },
    .steps = "1-32",
    .opening = {1, 2, 3},
    .ending = {.node = "s00_p03_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Other code can refer to this instance by its declaration alone, without the class definition.
template RoomClass describe<Kongfu>();

}  // namespace vaultlark::rooms
