// A hot afternoon at home, with a watermelon.
#include "rooms/common/ReviewEnding.h"
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Summer : public NamedRoomFrame<Summer> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override {
        install(*this, kSheet);
        offerReviewOn(*this, "s05");
    }
};

// Answer pictures are mapped by hand because their files are numbered without gaps while the steps
// are not. Up to step 6 the numbers agree; with no entry for step 7, answer_8 takes a_7.png, and
// after further gaps at 9, 12, 19, 20 and 22, answer_25 takes a_19.png. Adding an answer in the
// middle therefore needs its own path, not one worked out from the step. The four watermelon
// items, 0 to 3, share the pop target s02_p01_xigua, so renaming that node means changing four
// entries. Both story lines have Korean text, and hasKorean is left at its default.
constinit const RoomSheet Summer::kSheet{
    .name = "Summer",
    .story =
        {
            {1,
             {.en = "Vudov: It's so hot! I have to get out of this house.",
              .zh = "武多夫：好热啊！我得想办法出门。",
              .ja = "ヴドフ：暑いなあ！なんとかして外に出よう。",
              .ko = "부도프: 너무 더워요! 집 밖으로 나가야겠어요.",
              .zhHant = "武多夫：好熱啊！我得想辦法出門。"}},
            {2,
             {.en = "Vudov: The door is locked. Where is the key?",
              .zh = "武多夫：门锁着，钥匙在哪儿呢？",
              .ja = "ヴドフ：鍵がかかってる。鍵はどこだろう？",
              .ko = "부도프: 문이 잠겼어요. 열쇠는 어디 있을까요?",
              .zhHant = "武多夫：門鎖著，鑰匙在哪兒呢？"}},
        },
    .hasLabels = false,
    .steps = "1-25",
    .pictures = {.hints = kNoStep,
                 .answers = kNoStep,
                 .others = {{"answer_1", "img/hint_images/a_1.png"},
                            {"answer_2", "img/hint_images/a_2.png"},
                            {"answer_3", "img/hint_images/a_3.png"},
                            {"answer_4", "img/hint_images/a_4.png"},
                            {"answer_5", "img/hint_images/a_5.png"},
                            {"answer_6", "img/hint_images/a_6.png"},
                            {"answer_8", "img/hint_images/a_7.png"},
                            {"answer_10", "img/hint_images/a_8.png"},
                            {"answer_11", "img/hint_images/a_9.png"},
                            {"answer_13", "img/hint_images/a_10.png"},
                            {"answer_14", "img/hint_images/a_11.png"},
                            {"answer_15", "img/hint_images/a_12.png"},
                            {"answer_16", "img/hint_images/a_13.png"},
                            {"answer_17", "img/hint_images/a_14.png"},
                            {"answer_18", "img/hint_images/a_15.png"},
                            {"answer_21", "img/hint_images/a_16.png"},
                            {"answer_23", "img/hint_images/a_17.png"},
                            {"answer_24", "img/hint_images/a_18.png"},
                            {"answer_25", "img/hint_images/a_19.png"}}},
    .items = R"({
        "s02_p03_qizi_i.png":{"combine":["s01_p05_beer_i.png"],"combineItem":["s01_p05_Openbeer_i.png"]},
        "s01_p05_beer_i.png":{"combine":["s02_p03_qizi_i.png"],"combineItem":["s01_p05_Openbeer_i.png"]},
        "s00_p01_whatbox_i.png":{"pop":["s00_p06_box"]},
        "s02_p01_watermelon0_i.png":{"pop":["s02_p01_xigua"]},
        "s02_p01_watermelon1_i.png":{"pop":["s02_p01_xigua"]},
        "s02_p01_watermelon2_i.png":{"pop":["s02_p01_xigua"]},
        "s02_p01_watermelon3_i.png":{"pop":["s02_p01_xigua"]}})",
    .opening = {1},
    .textCases = {{"s00", "s00_tips", 2}},
};

// Generates describe for Summer. The class has external linkage, so its name must stay unique
// within the namespace.
template RoomClass describe<Summer>();

}  // namespace vaultlark::rooms
