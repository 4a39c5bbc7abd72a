// A gentleman's library has lost its most prized book.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Lib2024 : public RoomFrame<Lib2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    // The unqualified name finds this class's own kSheet first, so a room that declares its sheet
    // can't pick up one from a base by accident.
    void setupStaticVars() override { install(*this, kSheet); }
};

// Two steps are out of numeric order: 15 follows 3, and 23 follows 18. With 25_1 added after 25,
// the inclusive ranges come to 41 entries, and 1 to 40 each occur once. All four items pop their
// own key without "_i.png", so renaming one means changing both strings. Some .en text holds a
// curly apostrophe, so even the English isn't pure ASCII and the source encoding matters for it as
// well.
constinit const RoomSheet Lib2024::kSheet{
    .name = "Lib2024",
    .story =
        {
            {1,
             {.en = "Gentleman: Good day, Mr. Vudov. How may I assist you?",
              .zh = "绅士：您好，武多夫先生，有什么可以为您效劳的？",
              .ja = "紳士：ごきげんよう、ヴドフさん。どのようなご用件でしょう？",
              .ko = "신사: 안녕하십니까, 부도프 씨. 무엇을 도와드릴까요?",
              .zhHant = "紳士：您好，武多夫先生，有什麼可以為您效勞的？"}},
            {2,
             {.en =
                  "Vudov: Good day, sir. I would like to view your esteemed collection’s prized book. May I have a look?\n",
              .zh = "武多夫：您好，先生。我想看看您藏书中最珍贵的那一本，可以吗？",
              .ja = "ヴドフ：こんにちは。ご自慢の蔵書の中でも一番の本を拝見したいのですが、よろしいですか？",
              .ko = "부도프: 안녕하세요, 선생님. 소장하신 책 중 가장 귀한 책을 보고 싶은데, 봐도 될까요?",
              .zhHant = "武多夫：您好，先生。我想看看您藏書中最珍貴的那一本，可以嗎？"}},
            {3,
             {.en =
                  "Gentleman: Ah, unfortunately, that book has recently gone missing. However, I am confident it remains within the premises. The last I saw of it, it was located on the second floor. Perhaps you might search for it yourself? I have other matters to attend to.",
              .zh =
                  "绅士：啊，很遗憾，那本书最近不见了。不过我确信它还在馆内，我最后一次见到它是在二楼。不如您亲自找找？我还有别的事要处理。",
              .ja =
                  "紳士：ああ、あいにくその本は先日から行方不明でして。ですが館内にあるのは確かです。最後に見たのは二階でした。ご自分で探してみてはいかがでしょう？私はほかに用事がありますので。",
              .ko =
                  "신사: 아, 안타깝게도 그 책은 얼마 전에 사라졌습니다. 하지만 이 건물 안에 있는 건 분명합니다. 마지막으로 본 곳은 2층이었지요. 직접 찾아보시겠습니까? 저는 다른 볼일이 있어서요.",
              .zhHant =
                  "紳士：啊，很遺憾，那本書最近不見了。不過我確信它還在館內，我最後一次見到它是在二樓。不如您親自找找？我還有別的事要處理。"}},
            {4,
             {.en = "Vudov: I have found the missing book!\n",
              .zh = "武多夫：我找到那本丢失的书了！",
              .ja = "ヴドフ：なくなった本を見つけました！",
              .ko = "부도프: 사라진 책을 찾았어요!",
              .zhHant = "武多夫：我找到那本丟失的書了！"}},
        },
    .steps = "1-3 15 4-14 16-18 23 19-22 24-25 25_1 26-40",
    .items = R"({
        "s00_p02_2_1_globe_i.png":{"pop":["s00_p02_2_1_globe"]},
        "s00_p02_3_2_pianobook_i.png":{"pop":["s00_p02_3_2_pianobook"]},
        "s02_p01_1_2_animalbook_i.png":{"pop":["s02_p01_1_2_animalbook"]},
        "s02_p03_2_money_i.png":{"pop":["s02_p03_2_money"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s05_p03_1_over", .lines = {{4}}},
};

// Explicit instantiation: it makes the compiler emit describe<Lib2024>() in this object file,
// though nothing here calls it.
template RoomClass describe<Lib2024>();

}  // namespace vaultlark::rooms
