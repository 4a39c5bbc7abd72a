// A bedtime story: Urashima Taro in the Dragon Palace.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class LongGong2024 : public RoomFrame<LongGong2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    // Passes the room and its sheet together. The sheet has static storage duration, so it
    // outlives room objects created and destroyed while the program runs.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet LongGong2024::kSheet{
    .name = "LongGong2024",
    .story =
        {
            {1,
             {.en = "Vudov: Uncle, I can't fall asleep. Will you tell me a story?",
              .zh = "武多夫：叔叔，我睡不着，给我讲个故事好吗？",
              .ja = "ヴドフ：おじさん、眠れないよ。お話をしてくれる？",
              .ko = "부도프: 삼촌, 잠이 안 와요. 이야기 하나 해 주실래요?",
              .zhHant = "武多夫：叔叔，我睡不著，給我講個故事好嗎？"}},
            {2,
             {.en = "Uncle: Sure, this time I'll tell you the story of Urashima Taro.",
              .zh = "叔叔：好，这次给你讲浦岛太郎的故事。",
              .ja = "おじさん：いいよ、今度は浦島太郎のお話をしよう。",
              .ko = "삼촌: 그래, 이번엔 우라시마 타로 이야기를 해 주마.",
              .zhHant = "叔叔：好，這次給你講浦島太郎的故事。"}},
            {3,
             {.en = "Uncle: A long, long time ago, in a village by the sea...",
              .zh = "叔叔：很久很久以前，在海边的一个村子里……",
              .ja = "おじさん：むかしむかし、海辺のある村に……",
              .ko = "삼촌: 아주 먼 옛날, 바닷가 어느 마을에……",
              .zhHant = "叔叔：很久很久以前，在海邊的一個村子裡……"}},
            {4,
             {.en = "Urashima: Princess Otohime is still waiting for me. I must hurry to go.",
              .zh = "浦岛：乙姬公主还在等我，我得赶紧去。",
              .ja = "浦島：乙姫さまが待っている。急いで行かなくては。",
              .ko = "우라시마: 오토히메 공주님이 기다리고 계셔. 서둘러 가야 해.",
              .zhHant = "浦島：乙姬公主還在等我，我得趕緊去。"}},
            {5,
             {.en =
                  "Uncle: Urashima Taro bid farewell to Princess Otohime, riding on a turtle and holding the jewel box...",
              .zh = "叔叔：浦岛太郎告别了乙姬公主，骑着海龟，抱着玉匣……",
              .ja = "おじさん：浦島太郎は乙姫さまに別れを告げ、玉手箱を抱えて亀に乗り……",
              .ko =
                  "삼촌: 우라시마 타로는 오토히메 공주에게 작별을 고하고, 보물 상자를 안은 채 거북을 타고……",
              .zhHant = "叔叔：浦島太郎告別了乙姬公主，騎著海龜，抱著玉匣……"}},
            {6,
             {.en = "Vudov: zzzzz.....",
              .zh = "武多夫：呼……呼……",
              .ja = "ヴドフ：すやすや……",
              .ko = "부도프: 새근새근……",
              .zhHant = "武多夫：呼……呼……"}},
        },
    .labels = {{"4", "中场"}},
    .steps = "1-12 12_1 13-38",
    .items = R"({
        "s06_p01_3_paper_i.png":{"pop":["s06_p01_3_paper"]},
        "s07_p03_2_turtleshell_i.png":{"pop":["s07_p03_2_turtleshell"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s01_p02_3", "s01_p02_3_hint", 4}},
    .ending = {.node = "s01_p02_3_over", .lines = {{5}, {6, Ink::Yellow}}},
};

template RoomClass describe<LongGong2024>();

}  // namespace vaultlark::rooms
