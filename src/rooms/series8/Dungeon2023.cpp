// Four heroes against the lord of the dungeon.
#include "rooms/common/Room.h"
#include "rooms/games/BossFight.h"

namespace vaultlark::rooms {

// Combines the usual sheet of dialogue and steps with a mini-game, BossFight, which is attached in
// the sheet and not in the class. setupStaticVars passes the whole sheet to install, so the game
// entry travels with the text and the ending. The extra include is needed because the sheet names
// the BossFight type.
class Dungeon2023 : public RoomFrame<Dungeon2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The steps text slips 7_1 in after 7 and 34_1 after 34, so the later numbers stay as they are: 39
// plain steps and two inserted ones make 41. The ending has three lines, with yellow on the middle
// one, Uncle's, and not on the last. The game call must be a constant expression too, since
// constinit covers the whole sheet. The game and the ending node share the prefix s06_p01.
constinit const RoomSheet Dungeon2023::kSheet{
    .name = "Dungeon2023",
    .story =
        {
            {1,
             {.en = "Vudov: Uncle, we've been pulled into my video game!",
              .zh = "武多夫：叔叔，我们被吸进我的电子游戏里了！",
              .ja = "ヴドフ：おじさん、ゲームの中に吸いこまれちゃった！",
              .ko = "부도프: 삼촌, 게임 속으로 빨려 들어왔어요!",
              .zhHant = "武多夫：叔叔，我們被吸進我的電子遊戲裡了！"}},
            {2,
             {.en = "Uncle: Then the way home is past the boss. Let's gather four heroes.",
              .zh = "叔叔：那只有打败魔王才能回家了，先召集四位勇者吧。",
              .ja = "おじさん：帰るにはボスを倒すしかないな。四人の勇者を集めよう。",
              .ko = "삼촌: 그럼 보스를 물리쳐야 집에 가겠구나. 용사 넷을 모으자.",
              .zhHant = "叔叔：那只有打敗魔王才能回家了，先召集四位勇者吧。"}},
            {3,
             {.en = "Vudov: The boss is beaten! We make a great party.",
              .zh = "武多夫：魔王被打败了！我们真是最佳队伍。",
              .ja = "ヴドフ：ボスを倒した！最高のパーティーだね。",
              .ko = "부도프: 보스를 물리쳤어요! 우린 최고의 파티예요.",
              .zhHant = "武多夫：魔王被打敗了！我們真是最佳隊伍。"}},
            {4,
             {.en = "Uncle: Well done. Your next quest is called \"Homework\".",
              .zh = "叔叔：干得好，你的下一个任务叫“写作业”。",
              .ja = "おじさん：よくやった。次のクエストは「宿題」だ。",
              .ko = "삼촌: 잘했다. 다음 퀘스트는 \"숙제\"란다.",
              .zhHant = "叔叔：幹得好，你的下一個任務叫「寫作業」。"}},
            {5,
             {.en = "Vudov: Can't I fight the boss again instead?",
              .zh = "武多夫：我能不能再打一次魔王？",
              .ja = "ヴドフ：それより、もう一回ボスと戦っちゃだめ？",
              .ko = "부도프: 그냥 보스랑 한 번 더 싸우면 안 돼요?",
              .zhHant = "武多夫：我能不能再打一次魔王？"}},
        },
    .steps = "1-7 7_1 8-34 34_1 35-39",
    .opening = {1, 2},
    .ending = {.node = "s06_p01_over", .lines = {{3}, {4, Ink::Yellow}, {5}}},
    .games = {game<BossFight>("s06_p01_game")},
};

// Comes after the sheet so that the type and its data are both defined by this point.
template RoomClass describe<Dungeon2023>();

}  // namespace vaultlark::rooms
