// The baseball final, and a lucky bat.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Declares a room whose longer story is split four lines to two. Everything particular to the room
// sits in kSheet, which is initialised as a constant after the class. setupStaticVars() gives that
// sheet to install(), and the closing instantiation makes describe() available for the type.
class HomeRun : public RoomFrame<HomeRun> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet HomeRun::kSheet{
    .name = "HomeRun",
    .story =
        {
            {1,
             {.en = "Uncle: What a crowd! The whole town has come to the final.",
              .zh = "叔叔：人真多！全镇的人都来看决赛了。",
              .ja = "おじさん：すごい人だ！町じゅうが決勝戦を見に来ているぞ。",
              .ko = "삼촌: 사람 참 많구나! 온 동네가 결승전을 보러 왔어.",
              .zhHant = "叔叔：人真多！全鎮的人都來看決賽了。"}},
            {2,
             {.en = "Vudov: And the coach says that I'm batting last.",
              .zh = "武多夫：教练说我是最后一棒。",
              .ja = "ヴドフ：監督が、最後の打者はぼくだって。",
              .ko = "부도프: 감독님이 제가 마지막 타자래요.",
              .zhHant = "武多夫：教練說我是最後一棒。"}},
            {3,
             {.en = "Vudov: Oh no, my lucky bat isn't in my locker!",
              .zh = "武多夫：糟了，我的幸运球棒不在柜子里！",
              .ja = "ヴドフ：大変、ラッキーバットがロッカーにない！",
              .ko = "부도프: 큰일이에요, 행운의 방망이가 사물함에 없어요!",
              .zhHant = "武多夫：糟了，我的幸運球棒不在櫃子裡！"}},
            {4,
             {.en = "Uncle: We have eight innings to find it. Let's search the stadium.",
              .zh = "叔叔：我们还有八局的时间，把球场找个遍吧。",
              .ja = "おじさん：まだ八回ぶんの時間がある。球場じゅうを探そう。",
              .ko = "삼촌: 8회까지는 시간이 있단다. 야구장을 뒤져 보자.",
              .zhHant = "叔叔：我們還有八局的時間，把球場找個遍吧。"}},
            {5,
             {.en = "Vudov: It's going, going, over the fence! Home run!",
              .zh = "武多夫：飞啊，飞啊，飞出围栏了！本垒打！",
              .ja = "ヴドフ：伸びる、伸びる、フェンスを越えた！ホームラン！",
              .ko = "부도프: 간다, 간다, 담장을 넘었어요! 홈런!",
              .zhHant = "武多夫：飛啊，飛啊，飛出圍欄了！本壘打！"}},
            {6,
             {.en = "Uncle: That wasn't the bat's luck. That was all your practice.",
              .zh = "叔叔：那可不是球棒的运气，是你苦练的成果。",
              .ja = "おじさん：バットの運じゃない。練習の成果だよ。",
              .ko = "삼촌: 그건 방망이의 행운이 아니라 네가 연습한 덕분이란다.",
              .zhHant = "叔叔：那可不是球棒的運氣，是你苦練的成果。"}},
        },
    .steps = "1-41",
    .opening = {1, 2, 3, 4},
    .ending = {.node = "s08_p03_1_1_over", .lines = {{5}, {6, Ink::Yellow}}},
};

template RoomClass describe<HomeRun>();

}  // namespace vaultlark::rooms
