// A tea party, and a lost camera.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Binds a room type to its constant sheet of story, steps, texts, pictures and ending. RoomFrame
// takes the class as its own template argument, so the shared code knows the concrete type at
// compile time. Control enters through setupStaticVars(), which gives install() the object and the
// sheet.
class Tea2023 : public RoomFrame<Tea2023> {
public:
    static const RoomSheet kSheet;

    // The override keyword ties this to a virtual method of the base: if that signature changes,
    // the build fails instead of the sheet silently not being installed.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Tea2023::kSheet{
    .name = "Tea2023",
    .story =
        {
            {1,
             {.en = "Vudov: The weather is so nice today, it's just right for a tea party.",
              .zh = "武多夫：今天天气真好，正适合办茶会。",
              .ja = "ヴドフ：今日はいい天気、お茶会にぴったりだね。",
              .ko = "부도프: 오늘 날씨가 정말 좋아서 티 파티 하기에 딱이에요.",
              .zhHant = "武多夫：今天天氣真好，正適合辦茶會。"}},
            {2,
             {.en = "Vudov: Hmm, I have to take some pictures later, where did my camera go?",
              .zh = "武多夫：嗯，等会儿还要拍照呢，我的相机去哪儿了？",
              .ja = "ヴドフ：うーん、あとで写真を撮りたいのに、カメラはどこに行ったのかな？",
              .ko = "부도프: 음, 이따 사진을 찍어야 하는데 카메라가 어디 갔지?",
              .zhHant = "武多夫：嗯，等會兒還要拍照呢，我的相機去哪兒了？"}},
            {3,
             {.en = "Uncle: Come on, let's go and find it.",
              .zh = "叔叔：来，我们去找找吧。",
              .ja = "おじさん：さあ、探しに行こう。",
              .ko = "삼촌: 자, 찾으러 가자.",
              .zhHant = "叔叔：來，我們去找找吧。"}},
            {4,
             {.en = "Vudov: Ah, here it is.",
              .zh = "武多夫：啊，在这里。",
              .ja = "ヴドフ：あっ、ここにあった。",
              .ko = "부도프: 아, 여기 있어요.",
              .zhHant = "武多夫：啊，在這裡。"}},
            {5,
             {.en = "Uncle:Okay, let's go and enjoy the afternoon time!",
              .zh = "叔叔：好了，我们去享受午后时光吧！",
              .ja = "おじさん：よし、午後のひとときを楽しもう！",
              .ko = "삼촌: 좋아, 이제 오후 시간을 즐기러 가자!",
              .zhHant = "叔叔：好了，我們去享受午後時光吧！"}},
        },
    .labels = {{"4-5", "结束场"}},
    .steps = "1-33",
    .texts = {{"hint_16", {.zh = "  "}}},
    .pictures = {.others = {{"help_1", "img/hint_images/a_h37.jpg"},
                            {"help_2", "img/hint_images/a_h38.jpg"},
                            {"help_3", "img/hint_images/a_h39.jpg"}}},
    .opening = {1, 2, 3},
    .ending = {.node = "s04_p02_1_3_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Tea2023>();

}  // namespace vaultlark::rooms
