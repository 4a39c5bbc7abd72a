// A childhood hideout, remembered as an old film.
#include "rooms/common/Room.h"
#include "rooms/games/Overlays.h"

namespace vaultlark::rooms {

// Keeps the room's text and steps in a constant sheet and adds an overlay that depends on the
// scene. setupStaticVars installs the sheet. On a scene change the base switches first, then the
// overlay is shown or hidden by the requested name, and the base's result is returned unchanged.
class Secret2024 : public RoomFrame<Secret2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }

    Node* changeScene(const std::string& name) override {
        Node* scene = MainScene::changeScene(name);
        // The names must match in full: s02 shows the film, s02_p01 or any other name hides it. As
        // it is set on every change, leaving those scenes needs no separate step.
        oldFilm_.setShown(name == "s01" || name == "s02" || name == "s03" || name == "s04");
        return scene;
    }

private:
    Overlay oldFilm_{*this, newOldFilm};
};

// 2_1 and 29_1 are written out after 2 and 29, as a plain range of whole numbers has no place for
// them.
constinit const RoomSheet Secret2024::kSheet{
    .name = "Secret2024",
    .story =
        {
            {1,
             {.en = "Vudov: It's been ages since we last came to our childhood secret hideout.",
              .zh = "武多夫：好久没来我们小时候的秘密基地了。",
              .ja = "ヴドフ：子どものころの秘密基地に来るのは久しぶりだなあ。",
              .ko = "부도프: 어릴 적 비밀 기지에 온 게 정말 오랜만이야.",
              .zhHant = "武多夫：好久沒來我們小時候的秘密基地了。"}},
            {2,
             {.en = "Vudov: I wonder where we buried the time capsule together with everyone.",
              .zh = "武多夫：当年和大家一起把时间胶囊埋在哪儿了呢？",
              .ja = "ヴドフ：みんなでタイムカプセルを埋めたのはどこだったかな。",
              .ko = "부도프: 다 같이 타임캡슐을 어디에 묻었더라.",
              .zhHant = "武多夫：當年和大家一起把時間膠囊埋在哪兒了呢？"}},
            {3,
             {.en = "Vudov: Ah, I remember now, we buried the time capsule over there.",
              .zh = "武多夫：啊，想起来了，时间胶囊就埋在那边。",
              .ja = "ヴドフ：あ、思い出した。タイムカプセルはあそこに埋めたんだ。",
              .ko = "부도프: 아, 생각났다. 타임캡슐은 저기에 묻었어.",
              .zhHant = "武多夫：啊，想起來了，時間膠囊就埋在那邊。"}},
            {4,
             {.en = "Vudov: Let's hurry and dig it up.",
              .zh = "武多夫：快把它挖出来吧。",
              .ja = "ヴドフ：早く掘り出そう。",
              .ko = "부도프: 어서 파 보자.",
              .zhHant = "武多夫：快把它挖出來吧。"}},
        },
    .steps = "1-2 2_1 3-29 29_1 30-37",
    .items = R"({"s05_p03_2_musicbox_i.png":{"pop":["s05_p03_2_musicbox"]}})",
    .opening = {1, 2},
    .ending = {.node = "s05_p01_over_over", .lines = {{3}, {4, Ink::Yellow}}},
};

template RoomClass describe<Secret2024>();

}  // namespace vaultlark::rooms
