// An evening at an old Japanese restaurant.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Makes a room out of dialogue, one range of steps and an ending, all held in a constant sheet.
// The class passes the sheet to install and does nothing more. Its sheet has no item table and no
// scene-bound text, so the opening and ending lists between them account for all five story lines.
class Roytei2023 : public RoomFrame<Roytei2023> {
public:
    static const RoomSheet kSheet;

    // The override keyword makes the compiler reject this method if the base stops declaring a
    // matching virtual one.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Roytei2023::kSheet{
    .name = "Roytei2023",
    .story =
        {
            {1,
             {.en = "Uncle: I booked this old Japanese restaurant half a year ago.",
              .zh = "叔叔：这家日式老料亭，我半年前就订好了。",
              .ja = "おじさん：この老舗の料亭は、半年も前から予約していたんだ。",
              .ko = "삼촌: 이 오래된 일식 요릿집은 반년 전에 예약했단다.",
              .zhHant = "叔叔：這家日式老料亭，我半年前就訂好了。"}},
            {2,
             {.en = "Vudov: What a quiet garden! But which room is ours?",
              .zh = "武多夫：庭院好安静！可哪间才是我们的包间？",
              .ja = "ヴドフ：静かなお庭だね！でも、ぼくたちのお座敷はどこ？",
              .ko = "부도프: 정원이 참 조용해요! 그런데 우리 방은 어디예요?",
              .zhHant = "武多夫：庭院好安靜！可哪間才是我們的包間？"}},
            {3,
             {.en = "Uncle: Guests here find their table by solving the hostess's riddles.",
              .zh = "叔叔：这里的客人要解开老板娘的谜题才能入座。",
              .ja = "おじさん：ここでは女将さんの謎を解いて、席にたどり着くんだよ。",
              .ko = "삼촌: 여기선 안주인의 수수께끼를 풀어야 자리를 찾을 수 있지.",
              .zhHant = "叔叔：這裡的客人要解開老闆娘的謎題才能入座。"}},
            {4,
             {.en = "Vudov: Dinner at last! It's almost too pretty to eat.",
              .zh = "武多夫：终于开饭了！漂亮得都舍不得吃。",
              .ja = "ヴドフ：やっとごはんだ！きれいで食べるのがもったいないよ。",
              .ko = "부도프: 드디어 저녁이다! 너무 예뻐서 먹기 아까워요.",
              .zhHant = "武多夫：終於開飯了！漂亮得都捨不得吃。"}},
            {5,
             {.en = "Uncle: Then you look at yours, and I'll eat both.",
              .zh = "叔叔：那你负责看，两份都由我来吃。",
              .ja = "おじさん：じゃあ君は眺めていなさい。私が二人前いただこう。",
              .ko = "삼촌: 그럼 너는 구경하렴. 내가 두 사람 몫을 먹으마.",
              .zhHant = "叔叔：那你負責看，兩份都由我來吃。"}},
        },
    .steps = "1-30",
    .opening = {1, 2, 3},
    .ending = {.node = "s05_p04_2_2_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Only creates the function's code; calling it is left to others.
template RoomClass describe<Roytei2023>();

}  // namespace vaultlark::rooms
