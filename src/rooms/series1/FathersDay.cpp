// A surprise for Father's Day.
#include "rooms/common/Room.h"
#include "rooms/games/FlowerLock.h"

namespace vaultlark::rooms {

// Nothing is overridden here except the set-up, which installs the sheet; the lock comes in
// through the sheet's list of games.
class FathersDay : public NamedRoomFrame<FathersDay> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The numbers in labels, opening, textCases and ending all point into story, so inserting a line
// in the middle means renumbering them. With seven lines, 1 to 3 open the room, 4 is both the last
// opening line and the hint in s02_p01, and 5 to 7 end it, the first of them in yellow. Of the 23
// steps, 5 and 23 are left out of the answer pictures. The lock is registered under
// FlowerLock::kName, so its node name is spelled in one place, the game's own class.
constinit const RoomSheet FathersDay::kSheet{
    .name = "FathersDay",
    .story =
        {
            {1,
             {.en = "Vudov: Today is Father's Day.",
              .zh = "武多夫：今天是父亲节。",
              .ja = "ヴドフ：今日は父の日だ。",
              .zhHant = "武多夫：今天是父親節。"}},
            {2,
             {.en = "Vudov: Uncle looks after me just like a father.",
              .zh = "武多夫：叔叔就像爸爸一样照顾我。",
              .ja = "ヴドフ：おじさんはお父さんみたいに面倒を見てくれる。",
              .zhHant = "武多夫：叔叔就像爸爸一樣照顧我。"}},
            {3,
             {.en = "Vudov: I'll make him a surprise while he's out.",
              .zh = "武多夫：趁他不在，我要给他准备一个惊喜。",
              .ja = "ヴドフ：留守のあいだにサプライズを用意しよう。",
              .zhHant = "武多夫：趁他不在，我要給他準備一個驚喜。"}},
            {4,
             {.en = "Vudov: The present isn't ready yet.",
              .zh = "武多夫：礼物还没准备好。",
              .ja = "ヴドフ：プレゼントがまだできていないよ。",
              .zhHant = "武多夫：禮物還沒準備好。"}},
            {5,
             {.en = "Uncle: I'm home! Oh, is all this for me?",
              .zh = "叔叔：我回来了！哎呀，这些都是给我的吗？",
              .ja = "おじさん：ただいま！おや、これはぜんぶ私に？",
              .zhHant = "叔叔：我回來了！哎呀，這些都是給我的嗎？"}},
            {6,
             {.en = "Vudov: Thank you for everything, Uncle.",
              .zh = "武多夫：叔叔，谢谢你为我做的一切。",
              .ja = "ヴドフ：おじさん、いつもありがとう。",
              .zhHant = "武多夫：叔叔，謝謝你為我做的一切。"}},
            {7,
             {.en = "Vudov: Happy Father's Day!",
              .zh = "武多夫：父亲节快乐！",
              .ja = "ヴドフ：父の日おめでとう！",
              .zhHant = "武多夫：父親節快樂！"}},
        },
    .hasKorean = false,
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5-7", "结束语"}},
    .steps = "1-23",
    .pictures = {.hints = kNoStep, .answers = "1-4 6-22", .extension = ".png"},
    .opening = {1, 2, 3, 4},
    .textCases = {{"s02_p01", "s02_p01_hint", 4}},
    .ending = {.node = "s02_p01_over", .lines = {{5, Ink::Yellow}, {6}, {7}}, .form = EndingForm::Cut},
    .games = {game<FlowerLock>(FlowerLock::kName)},
};

// A room without this line would leave describe uninstantiated in this file, and code that merely
// declares the template could then fail to link.
template RoomClass describe<FathersDay>();

}  // namespace vaultlark::rooms
