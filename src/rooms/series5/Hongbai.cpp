// The year-end song show: mend the television, then help out backstage.
#include "rooms/common/Room.h"
#include "rooms/games/Keypad.h"

namespace vaultlark::rooms {

// Combines a constant room table with a keypad setup of its own, and hands the table to install
// through one override. The setup reaches the keypad as a template argument inside the games list,
// paired there with the name s00_p01_3_remote_lock. Texts 1 and 2 open the room, and 3 to 5 make
// up an ending in animated form.
class Hongbai : public RoomFrame<Hongbai> {
public:
    static const RoomSheet kSheet;
    // Written out field by field because this keypad has a fixed answer and its own node names.
    // The answer is text, not a number, so its digits are kept one by one as 4, 1, 8. The refusal
    // text has three characters too, the same length as the answer. It must stay constexpr to be
    // allowed as a template argument.
    static constexpr KeypadSetup kRemote{
        .answer = "418",
        .keyPrefix = "s00_p03_3_btn_",
        .display = "s00_p01_3_remote_label",
        .refusal = "---",
    };

    void setupStaticVars() override { install(*this, kSheet); }
};

// kRemote can be named without its class here, because the initialiser of a static member is
// looked up in class scope.
constinit const RoomSheet Hongbai::kSheet{
    .name = "Hongbai",
    .story =
        {
            {1,
             {.en = "Vudov: The year-end song show is about to start, but the TV won't come on!",
              .zh = "武多夫：年末的红白歌会就要开始了，可是电视打不开！",
              .ja = "ヴドフ：もうすぐ年末の歌合戦が始まるのに、テレビがつかないよ！",
              .ko = "부도프: 연말 가요제가 곧 시작하는데 텔레비전이 안 켜져요!",
              .zhHant = "武多夫：年末的紅白歌會就要開始了，可是電視打不開！"}},
            {2,
             {.en = "Uncle: Don't panic. Let's check the plug and the antenna first.",
              .zh = "叔叔：别慌，先检查一下插头和天线吧。",
              .ja = "おじさん：あわてないで。まずはプラグとアンテナを調べよう。",
              .ko = "삼촌: 당황하지 마. 먼저 플러그와 안테나부터 살펴보자.",
              .zhHant = "叔叔：別慌，先檢查一下插頭和天線吧。"}},
            {3,
             {.en = "Vudov: The amazing show is over.",
              .zh = "武多夫：精彩的演出结束了。",
              .ja = "ヴドフ：すばらしいショーが終わったね。",
              .ko = "부도프: 멋진 공연이 끝났어요.",
              .zhHant = "武多夫：精彩的演出結束了。"}},
            {4,
             {.en = "Uncle: Thanks for working hard this year！",
              .zh = "叔叔：这一年辛苦了！",
              .ja = "おじさん：今年も一年お疲れさま！",
              .ko = "삼촌: 올 한 해도 수고 많았다!",
              .zhHant = "叔叔：這一年辛苦了！"}},
            {5,
             {.en =
                  "Vudov&Uncle: I hope next year will be a wonderful year and I wish you all a happy New Year! See you in 2022!",
              .zh = "武多夫和叔叔：希望明年是美好的一年，祝大家新年快乐！2022年再见！",
              .ja =
                  "ヴドフとおじさん：来年がすてきな一年になりますように。よいお年を！2022年にまた会いましょう！",
              .ko =
                  "부도프와 삼촌: 내년이 멋진 한 해가 되길 바라요. 모두 새해 복 많이 받으세요! 2022년에 만나요!",
              .zhHant = "武多夫和叔叔：希望明年是美好的一年，祝大家新年快樂！2022年再見！"}},
        },
    .labels = {{"3-5", "结束语"}},
    .steps = "1-34",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s00_p02_1_antenna_i.png":{"pop":["s00_p02_1_antenna"]},
        "s00_p01_3_remote_i.png":{"pop":["s00_p01_3_remote"]}})",
    .opening = {1, 2},
    .ending = {.node = "s01_p03_over", .lines = {{3}, {4}, {5}}, .form = EndingForm::Animated},
    .games = {game<Keypad, kRemote>("s00_p01_3_remote_lock")},
};

// A program may hold only one explicit instantiation definition of this specialisation, so it must
// not be repeated in another source file.
template RoomClass describe<Hongbai>();

}  // namespace vaultlark::rooms
