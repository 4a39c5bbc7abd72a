// A day at Zedozizu Land: find the mascot's four glow stars before the evening lights are due.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Nimbrel2023 : public RoomFrame<Nimbrel2023> {
public:
    // One sheet serves all instances and cannot be changed at run time.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Nimbrel2023::kSheet{
    .name = "Nimbrel2023",
    .story =
        {
            {1,
             {.en = "Uncle: Hop on, Vudov! Today we're going somewhere special.",
              .zh = "叔叔：快上车，武多夫！今天带你去个特别的地方。",
              .ja = "おじさん：さあ乗って、ヴドフ！今日は特別な場所へ行くよ。",
              .ko = "삼촌: 어서 타렴, 부도프! 오늘은 특별한 곳에 간단다.",
              .zhHant = "叔叔：快上車，武多夫！今天帶你去個特別的地方。"}},
            {2,
             {.en = "Vudov: I can see the big wheel! It's Zedozizu Land!",
              .zh = "武多夫：我看到摩天轮了！是泽多滋祖乐园！",
              .ja = "ヴドフ：観覧車が見える！ゼドジズランドだ！",
              .ko = "부도프: 관람차가 보여요! 제도지주 랜드예요!",
              .zhHant = "武多夫：我看到摩天輪了！是澤多滋祖樂園！"}},
            {3,
             {.en = "Uncle: And we'll stay until the evening lights come on~",
              .zh = "叔叔：我们要一直玩到晚上亮灯哦～",
              .ja = "おじさん：夜のイルミネーションまで遊ぼうね～",
              .ko = "삼촌: 저녁 불빛이 켜질 때까지 놀자꾸나~",
              .zhHant = "叔叔：我們要一直玩到晚上亮燈哦～"}},
            {4,
             {.en = "Zedozizu: My four glow stars blew away! Without them, there are no lights tonight...",
              .zh = "泽多滋祖：我的四颗萤光星被风吹走了！没有它们，今晚就亮不了灯……",
              .ja = "ゼドジズ：４つの光る星が飛ばされちゃった！あれがないと今夜は明かりがつかないよ…",
              .ko = "제도지주: 반짝별 네 개가 날아가 버렸어! 그게 없으면 오늘 밤 불을 켤 수 없어…",
              .zhHant = "澤多滋祖：我的四顆螢光星被風吹走了！沒有它們，今晚就亮不了燈……"}},
            {5,
             {.en = "Vudov: Don't cry! We'll find them all before dark.",
              .zh = "武多夫：别哭！天黑前我们一定全都找回来。",
              .ja = "ヴドフ：泣かないで！暗くなる前に全部見つけるよ。",
              .ko = "부도프: 울지 마! 어두워지기 전에 모두 찾아 줄게.",
              .zhHant = "武多夫：別哭！天黑前我們一定全都找回來。"}},
            {6,
             {.en = "Zedozizu: The whole park is shining! Thank you, Vudov!",
              .zh = "泽多滋祖：整个乐园都亮起来了！谢谢你，武多夫！",
              .ja = "ゼドジズ：遊園地じゅうがキラキラだ！ありがとう、ヴドフ！",
              .ko = "제도지주: 놀이공원이 온통 반짝여! 고마워, 부도프!",
              .zhHant = "澤多滋祖：整個樂園都亮起來了！謝謝你，武多夫！"}},
            {7,
             {.en = "Vudov: Best day ever! Uncle, can we come again tomorrow?",
              .zh = "武多夫：今天太开心了！叔叔，明天还能再来吗？",
              .ja = "ヴドフ：最高の一日だった！おじさん、明日もまた来ていい？",
              .ko = "부도프: 최고의 하루였어요! 삼촌, 내일 또 와도 돼요?",
              .zhHant = "武多夫：今天太開心了！叔叔，明天還能再來嗎？"}},
        },
    .labels = {{"2-3", "开场"}, {"4-5", "中场"}},
    // A step of several deeds is one step for each, and the last keeps the number.
    .steps = "1-3 4a 4 5-23 24a 24 25-28 29a 29 30-32 33a 33 34-45",
    .items = R"({
        "s01_p04_red_i.png":{"pop":["s01_p04_red"]},
        "s07_p02_photos_i.png":{"pop":["s07_p02_photos"]}})",
    .firstScene = "s00_startanim",
    .opening = {1},
    .textCases = {{"s00_startanim", "s00_start_info_2", 2},
                  {"s00_startanim", "s00_start_info_3", 3},
                  {"s02_p01_1", "s02_p01_1_info_4", 4},
                  {"s02_p01_1", "s02_p01_1_info_5", 5}},
    .ending = {.node = "s06_p04_1_over", .lines = {{6}, {7, Ink::Yellow}}},
};

// Stands outside the class because an explicit instantiation is allowed only at namespace scope.
template RoomClass describe<Nimbrel2023>();

}  // namespace vaultlark::rooms
