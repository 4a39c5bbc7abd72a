// A conveyor-belt sushi bar gives a prize for a full sheet of stickers.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Supplies the content of a single room and leaves the behaviour to RoomFrame. The static sheet
// holds what differs from room to room, and setupStaticVars() is the point where object and sheet
// meet in install(). Because the class lives in a .cpp file, the instantiation of describe() at
// the end gives other files a symbol to link against.
class Sushi2022 : public RoomFrame<Sushi2022> {
public:
    static const RoomSheet kSheet;

    // The sheet is a const object with static storage, so install() cannot change it, and a
    // reference to it would outlive the room.
    void setupStaticVars() override { install(*this, kSheet); }
};

// constinit makes the compiler reject the sheet unless it can be constant-initialised, so it is
// ready before any dynamic initialisation runs. The story splits at the win: 1 to 3 open the room,
// while 4 and 5, which reveal the prize, are kept for .ending and its label.
constinit const RoomSheet Sushi2022::kSheet{
    .name = "Sushi2022",
    .story =
        {
            {1,
             {.en =
                  "Uncle: It's been a long time since I went out to eat, Vudov, is there anything you want to eat?",
              .zh = "叔叔：好久没出去吃饭了，武多夫，你有什么想吃的吗？",
              .ja = "おじさん：外食は久しぶりだね。ヴドフ、何か食べたいものはあるかい？",
              .ko = "삼촌: 외식한 지 오래됐구나. 부도프, 먹고 싶은 거 있니?",
              .zhHant = "叔叔：好久沒出去吃飯了，武多夫，你有什麼想吃的嗎？"}},
            {2,
             {.en = "Vudov: I want to eat sushi!",
              .zh = "武多夫：我想吃寿司！",
              .ja = "ヴドフ：お寿司が食べたい！",
              .ko = "부도프: 초밥이 먹고 싶어요!",
              .zhHant = "武多夫：我想吃壽司！"}},
            {3,
             {.en =
                  "Uncle: A conveyor belt sushi nearby is holding an event. Collecting stickers can get mysterious prizes. Let's go and have a look!",
              .zh = "叔叔：附近的回转寿司店正在办活动，集齐贴纸就能得到神秘奖品。我们去看看吧！",
              .ja =
                  "おじさん：近くの回転寿司でイベントをやっているよ。シールを集めると謎の景品がもらえるんだ。行ってみよう！",
              .ko = "삼촌: 근처 회전초밥집에서 이벤트를 한단다. 스티커를 모으면 비밀 상품을 준대. 가 보자!",
              .zhHant = "叔叔：附近的回轉壽司店正在辦活動，集齊貼紙就能得到神秘獎品。我們去看看吧！"}},
            {4,
             {.en = "Uncle: Wow! The prize is an invitation to a Halloween party.",
              .zh = "叔叔：哇！奖品是万圣节派对的邀请函。",
              .ja = "おじさん：おお！景品はハロウィンパーティーの招待状だ。",
              .ko = "삼촌: 와! 상품은 핼러윈 파티 초대장이구나.",
              .zhHant = "叔叔：哇！獎品是萬聖節派對的邀請函。"}},
            {5,
             {.en = "Vudov: What an exciting Halloween party!",
              .zh = "武多夫：万圣节派对，真让人期待！",
              .ja = "ヴドフ：ハロウィンパーティー、わくわくするね！",
              .ko = "부도프: 핼러윈 파티라니, 정말 신나요!",
              .zhHant = "武多夫：萬聖節派對，真讓人期待！"}},
        },
    .labels = {{"4-5", "结束语"}},
    .steps = "1-32",
    .items = R"({"s00_p03_1_2_collection_i.png":{"pop":["s00_p03_1_2_collection"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s01_end", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Sushi2022>();

}  // namespace vaultlark::rooms
