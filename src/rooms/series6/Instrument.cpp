// Uncle has left something behind in the music store.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Sets up the music store room from constant data: dialogue, 30 steps, one text entry and three
// help pictures. The class itself decides nothing; setupStaticVars passes kSheet on to install, so
// a change to the room's content is a change to the sheet.
class Instrument : public RoomFrame<Instrument> {
public:
    static const RoomSheet kSheet;

    // Marked override, so the build fails if the signature in the base class changes, rather than
    // leaving a function that the base never calls.
    void setupStaticVars() override { install(*this, kSheet); }
};

// Pictures are given as pairs of key and path, help_1 to help_3. The Pirate sheet points at the
// same three image files, so replacing one of them changes what both rooms refer to. The compiler
// checks neither the keys nor the paths.
constinit const RoomSheet Instrument::kSheet{
    .name = "Instrument",
    .story =
        {
            {1,
             {.en = "Vudov: Uncle is always forgetful.",
              .zh = "武多夫：叔叔总是丢三落四的。",
              .ja = "ヴドフ：おじさんはいつも忘れっぽいんだから。",
              .ko = "부도프: 삼촌은 늘 깜빡깜빡하세요.",
              .zhHant = "武多夫：叔叔總是丟三落四的。"}},
            {2,
             {.en = "Uncle: I forgot something at the musical instrument store.",
              .zh = "叔叔：我把东西忘在乐器店了。",
              .ja = "おじさん：楽器屋さんに忘れ物をしてしまった。",
              .ko = "삼촌: 악기점에 뭘 두고 왔구나.",
              .zhHant = "叔叔：我把東西忘在樂器店了。"}},
            {3,
             {.en = "Uncle: Sorry, anyway, let's look around first.",
              .zh = "叔叔：抱歉，总之先四处找找吧。",
              .ja = "おじさん：ごめんよ、とにかくまず探してみよう。",
              .ko = "삼촌: 미안하다, 어쨌든 먼저 둘러보자.",
              .zhHant = "叔叔：抱歉，總之先四處找找吧。"}},
            {4,
             {.en = "Vudov: Ah, it's the concert ticket!",
              .zh = "武多夫：啊，是音乐会的门票！",
              .ja = "ヴドフ：あっ、コンサートのチケットだ！",
              .ko = "부도프: 아, 콘서트 티켓이에요!",
              .zhHant = "武多夫：啊，是音樂會的門票！"}},
            {5,
             {.en = "Vudov: Thank you Uncle, you are the best.",
              .zh = "武多夫：谢谢叔叔，你最好了。",
              .ja = "ヴドフ：ありがとう、おじさん最高！",
              .ko = "부도프: 고마워요 삼촌, 삼촌이 최고예요.",
              .zhHant = "武多夫：謝謝叔叔，你最好了。"}},
        },
    .labels = {{"4-5", "结束场"}},
    .steps = "1-30",
    .texts = {{"hint_16", {.zh = "  "}}},
    .pictures = {.others = {{"help_1", "img/hint_images/a_h37.jpg"},
                            {"help_2", "img/hint_images/a_h38.jpg"},
                            {"help_3", "img/hint_images/a_h39.jpg"}}},
    .opening = {1, 2, 3},
    .ending = {.node = "s03_p03_1_3_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Instrument>();

}  // namespace vaultlark::rooms
