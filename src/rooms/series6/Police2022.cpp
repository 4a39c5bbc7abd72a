// A visit to the police station, where a case still lacks its evidence.
#include "rooms/common/Room.h"
#include "rooms/games/RingPuzzle.h"

namespace vaultlark::rooms {

class Police2022 : public RoomFrame<Police2022> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The first steps literal ends in a space because the compiler joins it directly to the next:
// without that space, 20 and 21 would become 2021. There are two kinds of extra step. A suffix
// such as 18_1 comes after its number, while a letter comes before it, as in 19a, 19b, 19. Both
// occur together in 21_1a, which precedes 21_1. In all there are 30 plain numbers, 2 with a suffix
// and 19 with a letter, so 51 steps.
constinit const RoomSheet Police2022::kSheet{
    .name = "Police2022",
    .story =
        {
            {1,
             {.en = "Vudov: Today the school organized us to visit the police station.",
              .zh = "武多夫：今天学校组织我们参观警察局。",
              .ja = "ヴドフ：今日は学校の行事で警察署の見学に来たよ。",
              .ko = "부도프: 오늘은 학교에서 경찰서 견학을 왔어요.",
              .zhHant = "武多夫：今天學校組織我們參觀警察局。"}},
            {2,
             {.en =
                  "Uncle: The police officers are busy solving the case. Although the suspect was caught, no physical evidence was found.",
              .zh = "叔叔：警察们正忙着破案。嫌疑人虽然抓到了，却还没找到物证。",
              .ja =
                  "おじさん：警察の人たちは捜査で大忙しだ。容疑者は捕まえたが、物的証拠が見つからないらしい。",
              .ko = "삼촌: 경찰관들이 사건을 해결하느라 바쁘구나. 용의자는 잡았지만 물증을 찾지 못했대.",
              .zhHant = "叔叔：警察們正忙著破案。嫌疑人雖然抓到了，卻還沒找到物證。"}},
            {3,
             {.en = "Vudov: Don't worry, leave it to the famous detective Vudov!",
              .zh = "武多夫：别担心，交给名侦探武多夫吧！",
              .ja = "ヴドフ：大丈夫、名探偵ヴドフにおまかせあれ！",
              .ko = "부도프: 걱정 마세요, 명탐정 부도프에게 맡겨 주세요!",
              .zhHant = "武多夫：別擔心，交給名偵探武多夫吧！"}},
            {4,
             {.en = "Uncle: Good BOY, the case has been solved!",
              .zh = "叔叔：好孩子，案子破了！",
              .ja = "おじさん：えらいぞ、事件解決だ！",
              .ko = "삼촌: 잘했다, 사건이 해결됐어!",
              .zhHant = "叔叔：好孩子，案子破了！"}},
            {5,
             {.en =
                  "Sheriff: In recognition of your contributions, we have decided to award you the honor of \"Chief of Police for a Day\"!",
              .zh = "警长：为了表彰你的贡献，我们决定授予你“一日警察局长”的荣誉！",
              .ja = "署長：君の功績をたたえ、「一日警察署長」に任命します！",
              .ko = "경찰서장: 공로를 인정하여 '일일 경찰서장'의 영예를 드리기로 했습니다!",
              .zhHant = "警長：為了表彰你的貢獻，我們決定授予你「一日警察局長」的榮譽！"}},
        },
    // A step of several deeds is one step for each, and the last keeps the number.
    .steps =
        "1 2a 2 3 4a 4 5 6a 6 7 8a 8 9 10a 10b 10 11 12a 12 13a 13 14a 14 15a 15 16a 16 17a 17 18 18_1 19a 19b 19 20 "
        "21 21_1a 21_1 22-25 26a 26 27 28a 28 29a 29b 29 30",
    .items = R"({
        "s08_p01_photo_i.png":{"pop":["s08_p01_photo"]},
        "s03_p02_2_bottle_i.png":{"pop":["s03_p02_bottle"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s03_p01_over", .lines = {{4}, {5, Ink::Yellow}}},
    .games = {game<RingPuzzle>("s09_p02_3_game")},
};

// Place this after the class, since the instance is built for that type.
template RoomClass describe<Police2022>();

}  // namespace vaultlark::rooms
