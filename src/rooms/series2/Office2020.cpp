// Uncle's office, which has a claw machine.
#include "rooms/common/Room.h"
#include "rooms/games/ClawMachine.h"

namespace vaultlark::rooms {

class Office2020 : public RoomFrame<Office2020> {
public:
    static const RoomSheet kSheet;

    // As a constexpr object this can't hold on to heap memory, so its strings and lists must be
    // usable as constants. The two grid steps are pairs because a row is not straight above the
    // next: columnStep changes only the first value, by 160, while rowStep changes both, by 10 and
    // -15. closeButton starts with the id s03_p04_4 used in the games entry, but the prize nodes
    // belong to s06_p09.
    static constexpr ClawSetup kClaw{
        .answer = "30321",
        .requirements = {"p_s01_p01_2"},
        .grid = {.home = {290, 1270}, .columnStep = {160, 0}, .rowStep = {10, -15}},
        .clawRestY = 367,
        .swings = 2,
        .prize = {.node = "s06_p09_wawa_1", .companion = "s06_p09_wawa_0", .dropY = -382, .dropSeconds = 1},
        .closeButton = "s03_p04_4_btn_close",
    };

    void setupStaticVars() override { install(*this, kSheet); }
};

// steps moves several numbers: 45 follows 8, 11 waits until after 46, the pair 38 39 precedes 36
// 37, and 47 comes before 40. Each number from 1 to 47 appears once, so a moved step should be cut
// from its old place.
constinit const RoomSheet Office2020::kSheet{
    .name = "Office2020",
    .story =
        {
            {1,
             {.en = "Uncle: This is my office. I have a short meeting.",
              .zh = "叔叔：这是我的办公室，我要去开个短会。",
              .ja = "おじさん：ここが私の会社だよ。少し会議に出てくるね。",
              .ko = "삼촌: 여기가 내 사무실이야. 잠깐 회의에 다녀오마.",
              .zhHant = "叔叔：這是我的辦公室，我要去開個短會。"}},
            {2,
             {.en = "Vudov: I'll wait here and be good.",
              .zh = "武多夫：我会乖乖在这儿等的。",
              .ja = "ヴドフ：ここでおとなしく待ってるよ。",
              .ko = "부도프: 여기서 얌전히 기다릴게요.",
              .zhHant = "武多夫：我會乖乖在這兒等的。"}},
            {3,
             {.en = "Vudov: Oh! He has forgotten his report.",
              .zh = "武多夫：啊！他忘了带报告。",
              .ja = "ヴドフ：あっ！資料を忘れていった。",
              .ko = "부도프: 앗! 보고서를 두고 가셨어요.",
              .zhHant = "武多夫：啊！他忘了帶報告。"}},
            {4,
             {.en = "Vudov: I have to get this door open and take it to him.",
              .zh = "武多夫：我得打开这扇门，给他送过去。",
              .ja = "ヴドフ：このドアを開けて届けなくちゃ。",
              .ko = "부도프: 이 문을 열고 갖다 드려야 해요.",
              .zhHant = "武多夫：我得打開這扇門，給他送過去。"}},
            {5,
             {.en = "Vudov: Uncle, here's your report!",
              .zh = "武多夫：叔叔，你的报告！",
              .ja = "ヴドフ：おじさん、資料だよ！",
              .ko = "부도프: 삼촌, 보고서 여기 있어요!",
              .zhHant = "武多夫：叔叔，你的報告！"}},
            {6,
             {.en = "Vudov: Office work is harder than I thought.",
              .zh = "武多夫：上班比我想的辛苦多了。",
              .ja = "ヴドフ：会社の仕事って思ったより大変だね。",
              .ko = "부도프: 회사 일은 생각보다 힘드네요.",
              .zhHant = "武多夫：上班比我想的辛苦多了。"}},
            {7,
             {.en = "Vudov: But I do like the claw machine.",
              .zh = "武多夫：不过我很喜欢那台抓娃娃机。",
              .ja = "ヴドフ：でもクレーンゲームは気に入ったよ。",
              .ko = "부도프: 그래도 인형 뽑기는 마음에 들어요.",
              .zhHant = "武多夫：不過我很喜歡那臺抓娃娃機。"}},
        },
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5-7", "结束语"}},
    .steps = "1-8 45 9 10 12-18 46 11 19-35 38 39 36 37 47 40-44",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s01_p06_4_paper0_i.png":{"pop":["s01_p06_4_paper0"]},
        "s03_p01_2_ubox_i.png":{"pop":["s03_p01_2_ubox"]}})",
    .opening = {1, 2, 3, 4},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s00_p01_over", .lines = {{5}, {6}, {7}}, .form = EndingForm::Animated},
    .games = {game<ClawMachine, kClaw>("s03_p04_4")},
};

// Placed after both kClaw and kSheet, so the class and its sheet are complete here.
template RoomClass describe<Office2020>();

}  // namespace vaultlark::rooms
