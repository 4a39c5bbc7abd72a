// The lost crown of an old castle.
#include "rooms/common/Room.h"
#include "rooms/games/ChessPlacement.h"

namespace vaultlark::rooms {

class Castle : public RoomFrame<Castle> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Castle::kSheet{
    .name = "Castle",
    .story =
        {
            {1,
             {.en = "Uncle: This castle is five hundred years old.",
              .zh = "叔叔：这座城堡有五百年历史了。",
              .ja = "おじさん：このお城は五百年前のものだよ。",
              .ko = "삼촌: 이 성은 오백 년이나 되었단다.",
              .zhHant = "叔叔：這座城堡有五百年曆史了。"}},
            {2,
             {.en = "Vudov: Is there any treasure?",
              .zh = "武多夫：里面有宝藏吗？",
              .ja = "ヴドフ：宝物はあるの？",
              .ko = "부도프: 보물도 있어요?",
              .zhHant = "武多夫：裡面有寶藏嗎？"}},
            {3,
             {.en = "Uncle: The king's crown has never been found.",
              .zh = "叔叔：国王的王冠至今没人找到。",
              .ja = "おじさん：王さまの冠は、まだ見つかっていないんだ。",
              .ko = "삼촌: 왕의 왕관은 아직 아무도 못 찾았지.",
              .zhHant = "叔叔：國王的王冠至今沒人找到。"}},
            {4,
             {.en = "Vudov: This throne is where the crown belongs.",
              .zh = "武多夫：王冠就该放在这个王座上。",
              .ja = "ヴドフ：冠はこの玉座にあるべきだよね。",
              .ko = "부도프: 왕관은 이 왕좌에 있어야 해요.",
              .zhHant = "武多夫：王冠就該放在這個王座上。"}},
            {5,
             {.en = "Uncle: You have solved a very old mystery.",
              .zh = "叔叔：你解开了一个古老的谜。",
              .ja = "おじさん：大昔からの謎を解いたね。",
              .ko = "삼촌: 아주 오래된 수수께끼를 풀었구나.",
              .zhHant = "叔叔：你解開了一個古老的謎。"}},
            {6,
             {.en = "Vudov: Does that make me the king?",
              .zh = "武多夫：那我就是国王了吗？",
              .ja = "ヴドフ：じゃあ、ぼくが王さま？",
              .ko = "부도프: 그럼 제가 왕이에요?",
              .zhHant = "武多夫：那我就是國王了嗎？"}},
            {7,
             {.en = "Uncle: Until bedtime, Your Majesty.",
              .zh = "叔叔：到睡觉前都是，陛下。",
              .ja = "おじさん：寝る時間まではね、陛下。",
              .ko = "삼촌: 잘 시간까지만입니다, 폐하.",
              .zhHant = "叔叔：到睡覺前都是，陛下。"}},
        },
    .labels = {{"1-3", "开场语"}, {"4-7", "结束语"}},
    .steps = "1-33 33_1 34-44 48-55",
    .pictures = {.hints = kNoStep,
                 .answers = "1-44 33_1",
                 .others = {{"answer_48", "img/hint_images/a_h45.jpg"},
                            {"answer_49", "img/hint_images/a_h46.jpg"},
                            {"answer_50", "img/hint_images/a_h47.jpg"},
                            {"answer_51", "img/hint_images/a_h48.jpg"},
                            {"answer_52", "img/hint_images/a_h49.jpg"},
                            {"answer_53", "img/hint_images/a_h50.jpg"},
                            {"answer_54", "img/hint_images/a_h51.jpg"},
                            {"answer_55", "img/hint_images/a_h52.jpg"}}},
    .items = R"({
        "s04_p03_3_egg_i.png":{"pop":["s04_p03_3_egg"]},
        "s05_p05_2_scepter_i.png":{"pop":["s05_p05_2_scepter"]},
        "s02_p04_bottle_i.png":{"pop":["s02_p04_bottle"]},
        "s01_p03_3_egg_i.png":{"pop":["s01_p03_3_egg"]},
        "s01_p01_3_helmet_i.png":{"pop":["s01_p01_3_helmet"]},
        "s05_p02_diary_i.png":{"pop":["s05_p02_diary"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s00_p01_over",
               .lines = {{4}, {5, Ink::Yellow}, {6}, {7, Ink::Yellow}},
               .form = EndingForm::Animated},
    .games = {game<ChessPlacement>("s05_p04_game")},
};

// Generates describe for Castle here, where the class and its sheet are both defined.
template RoomClass describe<Castle>();

}  // namespace vaultlark::rooms
