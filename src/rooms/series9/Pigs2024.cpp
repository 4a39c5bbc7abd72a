// A bedtime story: the three little pigs.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Like the sheet, the class is specific to one room: RoomFrame<Pigs2024> is a distinct base type,
// so static members of that template would not be shared with other rooms.
class Pigs2024 : public RoomFrame<Pigs2024> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Story ids follow neither playing order nor the order of the tale: 1 to 3 open, 4 to 6 end the
// room, and 7 to 9 are Mother Pig's lines, reached through textCases. Those three cases share the
// node "s00_p02_2_4" and pair text_0 with 7, text_1 with 8 and text_2 with 9, so the suffix is the
// id minus 7. The ending has three lines with yellow on the middle one, Vudov's snore between two
// lines of Uncle's.
constinit const RoomSheet Pigs2024::kSheet{
    .name = "Pigs2024",
    .story =
        {
            {1,
             {.en = "Vudov: Uncle, I can't sleep,  I want to hear a story!",
              .zh = "武多夫：叔叔，我睡不着，我想听故事！",
              .ja = "ヴドフ：おじさん、眠れないよ。お話が聞きたい！",
              .ko = "부도프: 삼촌, 잠이 안 와요. 이야기 듣고 싶어요!",
              .zhHant = "武多夫：叔叔，我睡不著，我想聽故事！"}},
            {2,
             {.en = "Uncle: Well, I'll tell you a story called \"Three Little Pigs.\"",
              .zh = "叔叔：好，那我给你讲《三只小猪》的故事。",
              .ja = "おじさん：よし、「三匹の子ぶた」のお話をしてあげよう。",
              .ko = "삼촌: 그래, \"아기 돼지 삼 형제\" 이야기를 해 주마.",
              .zhHant = "叔叔：好，那我給你講《三隻小豬》的故事。"}},
            {3,
             {.en = "Uncle: Once upon a time there were three little pigs...",
              .zh = "叔叔：从前有三只小猪……",
              .ja = "おじさん：むかしむかし、三匹の子ぶたがいました……",
              .ko = "삼촌: 옛날 옛적에 아기 돼지 세 마리가 살았는데……",
              .zhHant = "叔叔：從前有三隻小豬……"}},
            {4,
             {.en = "Uncle: The wolf that came down from the chimney fell into the hot water…",
              .zh = "叔叔：从烟囱里爬下来的大灰狼掉进了热水里……",
              .ja = "おじさん：煙突から下りてきたオオカミは、お湯の中に落ちて……",
              .ko = "삼촌: 굴뚝으로 내려온 늑대는 뜨거운 물에 빠졌고……",
              .zhHant = "叔叔：從煙囪裡爬下來的大灰狼掉進了熱水裡……"}},
            {5,
             {.en = "Vudov: ZZZZZ～",
              .zh = "武多夫：呼噜噜～",
              .ja = "ヴドフ：グーグー～",
              .ko = "부도프: 쿨쿨～",
              .zhHant = "武多夫：呼嚕嚕～"}},
            {6,
             {.en = "Uncle: You fell asleep so fast.",
              .zh = "叔叔：这么快就睡着了。",
              .ja = "おじさん：もう寝てしまったのか。",
              .ko = "삼촌: 금세 잠들었구나.",
              .zhHant = "叔叔：這麼快就睡著了。"}},
            {7,
             {.en = "Mother Pig: You're all grown up now.",
              .zh = "猪妈妈：你们都已经长大了。",
              .ja = "お母さんぶた：みんな、もう立派な大人ね。",
              .ko = "엄마 돼지: 너희도 이제 다 컸구나.",
              .zhHant = "豬媽媽：你們都已經長大了。"}},
            {8,
             {.en = "Mother Pig: You guys, let's use this money to build your own house.",
              .zh = "猪妈妈：孩子们，用这些钱去盖自己的房子吧。",
              .ja = "お母さんぶた：このお金で、自分の家を建てなさい。",
              .ko = "엄마 돼지: 얘들아, 이 돈으로 각자 집을 지으렴.",
              .zhHant = "豬媽媽：孩子們，用這些錢去蓋自己的房子吧。"}},
            {9,
             {.en = "Mother Pig: Be careful of wolves!",
              .zh = "猪妈妈：要小心大灰狼！",
              .ja = "お母さんぶた：オオカミには気をつけるのよ！",
              .ko = "엄마 돼지: 늑대를 조심하렴!",
              .zhHant = "豬媽媽：要小心大灰狼！"}},
        },
    .steps = "1-49",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p02_2_4", "s00_p02_2_text_0", 7},
                  {"s00_p02_2_4", "s00_p02_2_text_1", 8},
                  {"s00_p02_2_4", "s00_p02_2_text_2", 9}},
    .ending = {.node = "s04_p09_over", .lines = {{4}, {5, Ink::Yellow}, {6}}},
};

// Placed after kSheet's definition, at namespace scope, as an explicit instantiation can't be
// written inside a class or function.
template RoomClass describe<Pigs2024>();

}  // namespace vaultlark::rooms
