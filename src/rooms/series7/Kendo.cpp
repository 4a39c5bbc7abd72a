// The morning of the kendo tournament.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Holds the script, step range and ending of a room that defines no item rules. The class adds
// only data to RoomFrame, and its one method forwards that data together with the room object.
// Story numbers link the parts: the opening and ending hold numbers, and the words for them stay
// in one table with five languages for each line.
class Kendo : public RoomFrame<Kendo> {
public:
    static const RoomSheet kSheet;

    // The override keyword makes the build fail if the base signature changes, rather than leaving
    // a method that nothing calls through the base.
    void setupStaticVars() override { install(*this, kSheet); }
};

// Leaving out items is allowed: a member without a designator takes its default. The designators
// that are present must still follow the order in which RoomSheet declares them.
constinit const RoomSheet Kendo::kSheet{
    .name = "Kendo",
    .story =
        {
            {1,
             {.en = "Uncle: The kendo tournament starts at noon. Is your armour ready?",
              .zh = "叔叔：剑道比赛中午开始，护具准备好了吗？",
              .ja = "おじさん：剣道の大会はお昼からだ。防具の用意はいいかい？",
              .ko = "삼촌: 검도 대회가 정오에 시작한단다. 호구는 준비됐니?",
              .zhHant = "叔叔：劍道比賽中午開始，護具準備好了嗎？"}},
            {2,
             {.en = "Vudov: My bamboo sword is gone! I left it in the dojo last night.",
              .zh = "武多夫：我的竹剑不见了！昨晚明明放在道场里的。",
              .ja = "ヴドフ：竹刀がない！ゆうべ道場に置いたのに。",
              .ko = "부도프: 죽도가 없어졌어요! 어젯밤에 도장에 뒀는데.",
              .zhHant = "武多夫：我的竹劍不見了！昨晚明明放在道場裡的。"}},
            {3,
             {.en = "Uncle: Breathe slowly and look carefully. That's part of kendo too.",
              .zh = "叔叔：慢慢呼吸，仔细观察，这也是剑道的修行。",
              .ja = "おじさん：息を整えて、よく見るんだ。それも剣道のうちだよ。",
              .ko = "삼촌: 천천히 숨을 쉬고 잘 살펴보렴. 그것도 검도란다.",
              .zhHant = "叔叔：慢慢呼吸，仔細觀察，這也是劍道的修行。"}},
            {4,
             {.en = "Vudov: One clean strike, and the medal is mine!",
              .zh = "武多夫：漂亮的一击，奖牌是我的啦！",
              .ja = "ヴドフ：一本！メダルはぼくのものだ！",
              .ko = "부도프: 한판! 메달은 제 거예요!",
              .zhHant = "武多夫：漂亮的一擊，獎牌是我的啦！"}},
            {5,
             {.en = "Uncle: Well fought. Now don't forget to bow.",
              .zh = "叔叔：打得好，别忘了行礼。",
              .ja = "おじさん：見事だった。最後の礼を忘れずにね。",
              .ko = "삼촌: 잘 싸웠다. 인사하는 것도 잊지 말렴.",
              .zhHant = "叔叔：打得好，別忘了行禮。"}},
        },
    .steps = "1-30",
    .opening = {1, 2, 3},
    .ending = {.node = "s00_p03_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Kendo>();

}  // namespace vaultlark::rooms
