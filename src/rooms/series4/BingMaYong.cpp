// The museum of the terracotta warriors, and the emperor's treasure.
#include "rooms/common/Room.h"
#include "rooms/games/Keypad.h"

namespace vaultlark::rooms {

// Defines a museum room whose one listed game is a keypad. The keypad's setup is a compile-time
// constant of the class, the sheet binds it to a node, and setupStaticVars passes that sheet to
// install. The room keeps no data that changes.
class BingMaYong : public RoomFrame<BingMaYong> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }

private:
    // Called without arguments, so the keypad takes the defaults of keypadLock. The value must be
    // a constant expression because the sheet passes it to game as a template argument.
    static constexpr KeypadSetup kLock = keypadLock();
};

// The six story lines are split between the opening, 1 to 3, and the ending, 4 to 6, with 6 in
// yellow; labels divides them at the same place. A line added in the middle shifts the numbers in
// all three. The initializer of a static member has class scope, which is why it can name the
// private kLock. With constinit the build fails if a value here stops being a constant, so the
// sheet is ready before any dynamic initialization runs.
constinit const RoomSheet BingMaYong::kSheet{
    .name = "BingMaYong",
    .story =
        {
            {1,
             {.en = "Uncle: This is the museum of the terracotta warriors.",
              .zh = "叔叔：这里就是兵马俑博物馆。",
              .ja = "おじさん：ここが兵馬俑の博物館だよ。",
              .ko = "삼촌: 여기가 병마용 박물관이란다.",
              .zhHant = "叔叔：這裡就是兵馬俑博物館。"}},
            {2,
             {.en = "Uncle: They say that the ancient emperor's treasure is still hidden here.",
              .zh = "叔叔：传说古代皇帝的宝藏还藏在这里。",
              .ja = "おじさん：昔の皇帝の宝が、今もここに隠されているそうだ。",
              .ko = "삼촌: 옛 황제의 보물이 아직 여기에 숨겨져 있다는구나.",
              .zhHant = "叔叔：傳說古代皇帝的寶藏還藏在這裡。"}},
            {3,
             {.en = "Vudov: A treasure? Let's find it!",
              .zh = "武多夫：宝藏？我们去把它找出来吧！",
              .ja = "ヴドフ：宝物？探しに行こう！",
              .ko = "부도프: 보물이요? 우리가 찾아봐요!",
              .zhHant = "武多夫：寶藏？我們去把它找出來吧！"}},
            {4,
             {.en =
                  "Vudov: Someone is pretending to be a terracotta warrior. He must be a big fan of terracotta warrior.",
              .zh = "武多夫：有人在假扮兵马俑，他一定是兵马俑的超级粉丝。",
              .ja = "ヴドフ：兵馬俑のふりをしている人がいる。きっと兵馬俑の大ファンなんだね。",
              .ko = "부도프: 누가 병마용인 척하고 있어요. 병마용의 열렬한 팬인가 봐요.",
              .zhHant = "武多夫：有人在假扮兵馬俑，他一定是兵馬俑的超級粉絲。"}},
            {5,
             {.en = "Uncle: Good boys won't learn, it may damage the cultural relic.",
              .zh = "叔叔：好孩子不要学，这样可能会损坏文物。",
              .ja = "おじさん：よい子はまねしないように。文化財を傷つけるかもしれないからね。",
              .ko = "삼촌: 착한 어린이는 따라 하면 안 돼. 문화재가 상할 수 있단다.",
              .zhHant = "叔叔：好孩子不要學，這樣可能會損壞文物。"}},
            {6,
             {.en = "Vudov: The treasure is a discount coupon for Chinese food.",
              .zh = "武多夫：宝藏原来是一张中餐优惠券。",
              .ja = "ヴドフ：宝物は中華料理の割引券だったよ。",
              .ko = "부도프: 보물은 중국 음식 할인 쿠폰이었어요.",
              .zhHant = "武多夫：寶藏原來是一張中餐優惠券。"}},
        },
    .labels = {{"1-3", "开场语"}, {"4-6", "结束语"}},
    .steps = "1-34",
    .pictures = {.hints = kNoStep},
    .items = R"({"s00_p02_4_box_i.png":{"pop":["s00_p02_4_box"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s05_p01_1_over", .lines = {{4}, {5}, {6, Ink::Yellow}}, .form = EndingForm::Animated},
    .games = {game<Keypad, kLock>("s00_p01_2_lock")},
};

template RoomClass describe<BingMaYong>();

}  // namespace vaultlark::rooms
