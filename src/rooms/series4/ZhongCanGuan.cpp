// Dinner at a new Chinese restaurant, on Uncle.
#include "rooms/common/Room.h"
#include "rooms/games/Keypad.h"

namespace vaultlark::rooms {

// Describes one room almost wholly as data: a constant table holds the story in five languages,
// the steps, the item rules, the ending and a keypad game. The class itself only hands that table
// to install. The digit count feeds the keypad setup, and the table passes that setup on as a
// template argument, so both must be compile-time constants. Story lines are picked by number: 1
// to 3 open the room, 4 and 5 end it.
class ZhongCanGuan : public RoomFrame<ZhongCanGuan> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }

private:
    static constexpr std::size_t kMostDigits = 5;
    // The 5 from kMostDigits goes through keypadLock at compile time, so keypadLock has to stay
    // usable in constant expressions. The result is a template argument of game, which a run-time
    // value could not be.
    static constexpr KeypadSetup kLock = keypadLock(kMostDigits);
};

// constinit rejects an initialiser that needs run-time work, so the table is complete before
// dynamic initialisation starts anywhere.
constinit const RoomSheet ZhongCanGuan::kSheet{
    .name = "ZhongCanGuan",
    .story =
        {
            {1,
             {.en = "Uncle: A new Chinese restaurant has opened. Dinner is on me!",
              .zh = "叔叔：新开了一家中餐馆，今晚我请客！",
              .ja = "おじさん：新しい中華料理店ができたんだ。今夜はごちそうするよ！",
              .ko = "삼촌: 중국 음식점이 새로 생겼단다. 저녁은 내가 사마!",
              .zhHant = "叔叔：新開了一家中餐館，今晚我請客！"}},
            {2,
             {.en = "Vudov: Hooray! But why does nobody come to take our order?",
              .zh = "武多夫：太好了！可是怎么没人来点菜？",
              .ja = "ヴドフ：やったあ！でも、だれも注文を取りに来ないね。",
              .ko = "부도프: 신난다! 그런데 왜 아무도 주문을 받으러 안 와요?",
              .zhHant = "武多夫：太好了！可是怎麼沒人來點菜？"}},
            {3,
             {.en = "Uncle: There should be a service bell somewhere. Let's look for it.",
              .zh = "叔叔：应该有服务铃的，我们找找看。",
              .ja = "おじさん：どこかに呼び鈴があるはずだ。探してみよう。",
              .ko = "삼촌: 어딘가에 호출 벨이 있을 거야. 찾아보자.",
              .zhHant = "叔叔：應該有服務鈴的，我們找找看。"}},
            {4,
             {.en = "Uncle: Sorry, Vudov, I forgot to bring the money. We have to pay by washing dishes.",
              .zh = "叔叔：对不起，武多夫，我忘了带钱，我们只能洗盘子抵账了。",
              .ja = "おじさん：ごめん、ヴドフ。お金を忘れた。皿洗いで払うしかない。",
              .ko = "삼촌: 미안하다, 부도프. 돈을 안 가져왔구나. 설거지로 갚아야겠다.",
              .zhHant = "叔叔：對不起，武多夫，我忘了帶錢，我們只能洗盤子抵賬了。"}},
            {5,
             {.en = "Vudov: I'll never go out to have dinner with you again...ಥ_ಥ",
              .zh = "武多夫：我再也不跟你出来吃饭了……ಥ_ಥ",
              .ja = "ヴドフ：もう二度とおじさんとは外食しない……ಥ_ಥ",
              .ko = "부도프: 다시는 삼촌이랑 외식 안 할 거예요...ಥ_ಥ",
              .zhHant = "武多夫：我再也不跟你出來吃飯了……ಥ_ಥ"}},
        },
    .labels = {{"1-3", "开场语"}, {"4 5", "结束语"}},
    .steps = "1-46",
    .pictures = {.hints = kNoStep},
    .items = R"({"s05_p02_5_unbell_i.png":{"pop":["s05_p02_5_unbell"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s01_p03_over", .lines = {{4}, {5}}, .form = EndingForm::Animated},
    .games = {game<Keypad, kLock>("s00_p01_2_lock")},
};

// Emits describe for this class here, the one source file where the class is defined.
template RoomClass describe<ZhongCanGuan>();

}  // namespace vaultlark::rooms
