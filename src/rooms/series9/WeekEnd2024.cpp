// Cleaning the house at the weekend.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Describes a room by a constant sheet that setupStaticVars installs. Besides the opening and the
// ending, the sheet ties two story lines to nodes in the middle of the room. All of these refer to
// the story table by id.
class WeekEnd2024 : public RoomFrame<WeekEnd2024> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet WeekEnd2024::kSheet{
    .name = "WeekEnd2024",
    .story =
        {
            {1,
             {.en = "Vudov: \"Finally, it's the weekend! \"",
              .zh = "武多夫：“终于到周末了！”",
              .ja = "ヴドフ：「やっと週末だ！」",
              .ko = "부도프: \"드디어 주말이다!\"",
              .zhHant = "武多夫：「終於到週末了！」"}},
            {2,
             {.en = "Vudov: \"Let's clean up the room.\"",
              .zh = "武多夫：“来打扫房间吧。”",
              .ja = "ヴドフ：「部屋を掃除しよう。」",
              .ko = "부도프: \"방을 청소하자.\"",
              .zhHant = "武多夫：「來打掃房間吧。」"}},
            {3,
             {.en = "Vudov: \"Huh? The storage room is too dark to see anything..\"",
              .zh = "武多夫：“咦？储藏室太黑了，什么都看不见……”",
              .ja = "ヴドフ：「あれ？物置が暗くて何も見えない……」",
              .ko = "부도프: \"어? 창고가 너무 어두워서 아무것도 안 보여……\"",
              .zhHant = "武多夫：「咦？儲藏室太黑了，什麼都看不見……」"}},
            {4,
             {.en = "Vudov: \"Lights on! Let's take a look inside!\"",
              .zh = "武多夫：“灯亮了！进去看看吧！”",
              .ja = "ヴドフ：「明かりがついた！中を見てみよう！」",
              .ko = "부도프: \"불이 켜졌다! 안을 살펴보자!\"",
              .zhHant = "武多夫：「燈亮了！進去看看吧！」"}},
            {5,
             {.en = "Vudov: \"I'm going to go shopping and cook a gorgeous meal tonight! \"",
              .zh = "武多夫：“我要去买菜，今晚做一顿大餐！”",
              .ja = "ヴドフ：「買い物に行って、今夜はごちそうを作るぞ！」",
              .ko = "부도프: \"장을 봐서 오늘 밤엔 근사한 요리를 해야지!\"",
              .zhHant = "武多夫：「我要去買菜，今晚做一頓大餐！」"}},
        },
    .labels = {{"3-4", "中场"}},
    .steps = "1-39",
    .opening = {1, 2},
    .textCases = {{"s03_p02", "s03_p02_dialog", 3}, {"s03_p02_1", "s03_p02_1_dialog", 4}},
    .ending = {.node = "s00_p02_over", .lines = {{5}}},
};

template RoomClass describe<WeekEnd2024>();

}  // namespace vaultlark::rooms
