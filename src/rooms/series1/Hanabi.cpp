// On the way to the fireworks.
#include "rooms/common/ReviewEnding.h"
#include "rooms/common/Room.h"
#include "rooms/games/FishGame.h"
#include "rooms/games/PicturePuzzle.h"

namespace vaultlark::rooms {

// Both mini-games are named in the sheet, and the review offer on s21 is the one thing added in
// code.
class Hanabi : public NamedRoomFrame<Hanabi> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override {
        // Installing comes before the offer, so the offer is made on a room that already has its
        // sheet.
        install(*this, kSheet);
        offerReviewOn(*this, "s21");
    }
};

constinit const RoomSheet Hanabi::kSheet{
    .name = "Hanabi",
    .story =
        {
            {1,
             {.en = "Vudov: The fireworks are tonight. I mustn't be late!",
              .zh = "武多夫：今晚有烟花大会，可不能迟到！",
              .ja = "ヴドフ：今夜は花火大会。遅れないようにしなきゃ！",
              .zhHant = "武多夫：今晚有煙花大會，可不能遲到！"}},
            {2,
             {.en = "Vudov: I can't go until everything is ready.",
              .zh = "武多夫：东西还没准备好，现在不能出发。",
              .ja = "ヴドフ：準備ができるまでは出かけられないよ。",
              .zhHant = "武多夫：東西還沒準備好，現在不能出發。"}},
        },
    .hasKorean = false,
    .hasLabels = false,
    .steps = "1 2 4 7 5 13 15 11 14 18 9 10 19 3 6 8 23 26-33 16 20 24 25 34 12 21 22 35-38 17 39-42",
    .pictures =
        {.hints = kNoStep,
         .answers = kNoStep,
         .others = {{"answer_1", "img/hint_images/a_1.png"},   {"answer_3", "img/hint_images/a_3.png"},
                    {"answer_4", "img/hint_images/a_4.png"},   {"answer_5", "img/hint_images/a_5.png"},
                    {"answer_7", "img/hint_images/a_7.png"},   {"answer_10", "img/hint_images/a_10.png"},
                    {"answer_11", "img/hint_images/a_11.png"}, {"answer_12", "img/hint_images/a_12.png"},
                    {"answer_13", "img/hint_images/a_14.png"}, {"answer_14", "img/hint_images/a_13.png"},
                    {"answer_15", "img/hint_images/a_15.png"}, {"answer_18", "img/hint_images/a_18.png"},
                    {"answer_19", "img/hint_images/a_19.png"}, {"answer_21", "img/hint_images/a_21.png"},
                    {"answer_26", "img/hint_images/a_26.png"}, {"answer_27", "img/hint_images/a_27.png"},
                    {"answer_29", "img/hint_images/a_29.png"}, {"answer_31", "img/hint_images/a_31.png"},
                    {"answer_32", "img/hint_images/a_32.png"}, {"answer_33", "img/hint_images/a_33.png"},
                    {"answer_34", "img/hint_images/a_34.png"}, {"answer_35", "img/hint_images/a_35.png"},
                    {"answer_36", "img/hint_images/a_36.png"}, {"answer_42", "img/hint_images/a_42.png"},
                    {"hint_32", "img/hint_images/a_h32.png"}}},
    .items = R"({
        "s06_p08_mobu_i.png":{"combine":["s04_p04_qingjieji_i.png"],"combineItem":["s06_p08_cleanmobu_i.png"]},
        "s04_p04_qingjieji_i.png":{"combine":["s06_p08_mobu_i.png"],"combineItem":["s06_p08_cleanmobu_i.png"]},
        "s08_p01_zhihe_i.png":{"pop":["s08_p01_zhihe_i_use"]},
        "s12_p01_youxika_i.png":{"combine":["s18_youxiji_i.png"],"combineItem":["s18_youxijizuhe_i.png"],"hints":["hint_24","answer_24"]},
        "s18_youxiji_i.png":{"combine":["s12_p01_youxika_i.png"],"combineItem":["s18_youxijizuhe_i.png"],"hints":["hint_24","answer_24"]},
        "s13_p02_baobingi_i.png":{"combine":["s19_p04_guozhi_i.png"],"combineItem":["s13_p02_juciei_i.png"],"hints":["hint_39","answer_39"]},
        "s19_p04_guozhi_i.png":{"combine":["s13_p02_baobingi_i.png"],"combineItem":["s13_p02_juciei_i.png"],"hints":["hint_39","answer_39"]},
        "s06_p01_xiaodao_i.png":{"combine":["s09_p02_dayinzhi_i.png"],"combineItem":["s00_p04_yizhangzhi_i.png"],"hints":["hint_30","answer_30"]},
        "s09_p02_dayinzhi_i.png":{"combine":["s06_p01_xiaodao_i.png"],"combineItem":["s00_p04_yizhangzhi_i.png"],"hints":["hint_30","answer_30"]},
        "s03_p02_yicha_i.png":{"combine":["s04_p02_fengling_i.png"],"combineItem":["s04_p05_yicha_i.png"]},
        "s04_p02_fengling_i.png":{"combine":["s03_p02_yicha_i.png"],"combineItem":["s04_p05_yicha_i.png"]}})",
    .opening = {1},
    .textCases = {{"s00", "s00_tips", 2}},
    .games = {game<FishGame>("s06_p03_game"), game<PicturePuzzle>("s09_p01_game")},
};

// The template argument must match the class above; a room copied from this one needs its own
// instantiation.
template RoomClass describe<Hanabi>();

}  // namespace vaultlark::rooms
