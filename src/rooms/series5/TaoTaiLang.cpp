// Another bedtime story: the boy who came out of a peach.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// A room made of data alone: the class adds no fields for objects and no handlers, and its single
// override connects the sheet with the frame.
class TaoTaiLang : public RoomFrame<TaoTaiLang> {
public:
    static const RoomSheet kSheet;

    // Changes to the room's content belong in kSheet. This method needs touching only if the room
    // gains behaviour that a sheet can't express.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet TaoTaiLang::kSheet{
    .name = "TaoTaiLang",
    .story =
        {
            {1,
             {.en = "Vudov: Uncle, you promised to tell me the story of Momotaro!",
              .zh = "武多夫：叔叔，你答应过要给我讲桃太郎的故事！",
              .ja = "ヴドフ：おじさん、桃太郎のお話をしてくれる約束だよ！",
              .ko = "부도프: 삼촌, 모모타로 이야기 해 주기로 약속하셨잖아요!",
              .zhHant = "武多夫：叔叔，你答應過要給我講桃太郎的故事！"}},
            {2,
             {.en = "Uncle: So I did. Make yourself comfortable.",
              .zh = "叔叔：是有这么回事。快坐好吧。",
              .ja = "おじさん：そうだったね。さあ、楽にしてお聞き。",
              .ko = "삼촌: 그랬지. 편하게 앉으렴.",
              .zhHant = "叔叔：是有這麼回事。快坐好吧。"}},
            {3,
             {.en = "Uncle: Once upon a time, a huge peach came floating down the river...",
              .zh = "叔叔：很久很久以前，河上漂来了一个大桃子……",
              .ja = "おじさん：むかしむかし、川から大きな桃が流れてきました……",
              .ko = "삼촌: 옛날 옛적에 커다란 복숭아가 강을 따라 떠내려왔단다...",
              .zhHant = "叔叔：很久很久以前，河上漂來了一個大桃子……"}},
            {4,
             {.en = "Vudov: And how's everything goind after they went to Ghost Island?",
              .zh = "武多夫：那他们去了鬼岛之后怎么样了？",
              .ja = "ヴドフ：それで、鬼ヶ島へ行ったあとはどうなったの？",
              .ko = "부도프: 그래서 도깨비섬에 간 뒤에는 어떻게 됐어요?",
              .zhHant = "武多夫：那他們去了鬼島之後怎麼樣了？"}},
            {5,
             {.en = "Uncle: Well, it's a long story, I'll tell you next time...",
              .zh = "叔叔：嗯，说来话长，下次再告诉你……",
              .ja = "おじさん：うーん、長いお話だから、また今度ね……",
              .ko = "삼촌: 음, 긴 이야기라서 다음에 들려주마...",
              .zhHant = "叔叔：嗯，說來話長，下次再告訴你……"}},
            {6,
             {.en = "A few years later...",
              .zh = "几年后……",
              .ja = "数年後……",
              .ko = "몇 년 후...",
              .zhHant = "幾年後……"}},
        },
    .steps = "1-36",
    .pictures = {.hints = kNoStep},
    .items = R"({"s09_p01_1_album_i.png":{"pop":["s09_p01_1_album"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s04_p02", "s04_p02_text", 6}},
    .ending = {.node = "s07_p01_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// The describe template is instantiated for this class by name, so renaming the class means
// renaming it here too.
template RoomClass describe<TaoTaiLang>();

}  // namespace vaultlark::rooms
