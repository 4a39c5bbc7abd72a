// A haircut before the cruise.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Spa2022 : public RoomFrame<Spa2022> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Spa2022::kSheet{
    .name = "Spa2022",
    .story =
        {
            {1,
             {.en = "Vudov: It's so hot, let's go get a haircut.",
              .zh = "武多夫：好热啊，我们去剪头发吧。",
              .ja = "ヴドフ：暑いなあ、髪を切りに行こうよ。",
              .ko = "부도프: 너무 더워요, 머리 자르러 가요.",
              .zhHant = "武多夫：好熱啊，我們去剪頭髮吧。"}},
            {2,
             {.en = "Uncle: I'm going to have a lighter haircut.",
              .zh = "叔叔：我要剪个清爽点的发型。",
              .ja = "おじさん：さっぱりした髪型にしてもらおう。",
              .ko = "삼촌: 나는 좀 더 가볍게 잘라야겠다.",
              .zhHant = "叔叔：我要剪個清爽點的髮型。"}},
            {3,
             {.en = "Uncle: The new hairstyle is really cool.",
              .zh = "叔叔：新发型真清爽。",
              .ja = "おじさん：新しい髪型は実にいいね。",
              .ko = "삼촌: 새 머리 모양이 정말 멋지구나.",
              .zhHant = "叔叔：新發型真清爽。"}},
            {4,
             {.en = "Vudov: Ah, uncle, let's go, or we won't be able to catch the cruise.",
              .zh = "武多夫：啊，叔叔，快走吧，不然就赶不上邮轮了。",
              .ja = "ヴドフ：あっ、おじさん、急がないとクルーズ船に乗り遅れちゃうよ。",
              .ko = "부도프: 아, 삼촌, 어서 가요. 이러다 크루즈를 놓치겠어요.",
              .zhHant = "武多夫：啊，叔叔，快走吧，不然就趕不上郵輪了。"}},
            {5,
             {.en = "Uncle: The long-awaited cruise is begin!",
              .zh = "叔叔：期待已久的邮轮之旅开始啦！",
              .ja = "おじさん：待ちに待ったクルーズの始まりだ！",
              .ko = "삼촌: 기다리던 크루즈 여행의 시작이다!",
              .zhHant = "叔叔：期待已久的郵輪之旅開始啦！"}},
        },
    .labels = {{"3-5", "结束语"}},
    .steps = "1-32",
    .items = R"({
        "s03_p04_3_key_i.png":{"combine":["s00_p04_2_key_i.png"],"combineItem":["s00_p04_2_newkey_i.png"]},
        "s00_p04_2_key_i.png":{"combine":["s03_p04_3_key_i.png"],"combineItem":["s00_p04_2_newkey_i.png"]}})",
    .opening = {1, 2},
    .ending = {.node = "s00_p02_over", .lines = {{3}, {4}, {5, Ink::Yellow}}},
};

// Leaving this out would remove the instance this translation unit provides, and code that relies
// on it would fail at link time, not here.
template RoomClass describe<Spa2022>();

}  // namespace vaultlark::rooms
