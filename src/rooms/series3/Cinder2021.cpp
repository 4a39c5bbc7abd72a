// A fairy tale, whose heroine must be got ready for the prince's ball.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Sets up the fairy tale room from a constant sheet passed to install. It has no game and no code
// of its own beyond that call, so its behaviour is steered by the step order, the item table and
// the two scene texts.
class Cinder2021 : public RoomFrame<Cinder2021> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Cinder2021::kSheet{
    .name = "Cinder2021",
    .story =
        {
            {1,
             {.en = "Vudov: Uncle, we've fallen into a fairy tale! Why is that girl crying?",
              .zh = "武多夫：叔叔，我们掉进童话里了！那个女孩为什么在哭？",
              .ja = "ヴドフ：おじさん、おとぎ話の中に来ちゃった！あの子はどうして泣いているの？",
              .ko = "부도프: 삼촌, 우리가 동화 속에 들어왔어요! 저 누나는 왜 울고 있어요?",
              .zhHant = "武多夫：叔叔，我們掉進童話裡了！那個女孩為什麼在哭？"}},
            {2,
             {.en = "Uncle: The prince's ball is tonight, and she has neither a dress nor a coach.",
              .zh = "叔叔：今晚就是王子的舞会，可她既没有礼服，也没有马车。",
              .ja = "おじさん：今夜は王子さまの舞踏会なのに、ドレスも馬車もないんだよ。",
              .ko = "삼촌: 오늘 밤이 왕자님의 무도회인데, 드레스도 마차도 없다는구나.",
              .zhHant = "叔叔：今晚就是王子的舞會，可她既沒有禮服，也沒有馬車。"}},
            {3,
             {.en = "Vudov: Then let's help her get ready!",
              .zh = "武多夫：那我们来帮她准备吧！",
              .ja = "ヴドフ：じゃあ、ぼくたちで支度を手伝おう！",
              .ko = "부도프: 그럼 우리가 준비를 도와줘요!",
              .zhHant = "武多夫：那我們來幫她準備吧！"}},
            {4,
             {.en = "Vudov: There she goes, just in time for the ball!",
              .zh = "武多夫：她出发了，正好赶得上舞会！",
              .ja = "ヴドフ：出発だ！舞踏会に間に合ったね！",
              .ko = "부도프: 출발했어요! 무도회에 딱 맞춰 가겠네요!",
              .zhHant = "武多夫：她出發了，正好趕得上舞會！"}},
            {5,
             {.en = "Uncle: Let's hope she keeps an eye on the clock.",
              .zh = "叔叔：但愿她别忘了看时间。",
              .ja = "おじさん：時計を見るのを忘れないといいがね。",
              .ko = "삼촌: 시계 보는 걸 잊지 않아야 할 텐데.",
              .zhHant = "叔叔：但願她別忘了看時間。"}},
            {6,
             {.en = "The pumpkin has turned into a coach!",
              .zh = "南瓜变成了马车！",
              .ja = "かぼちゃが馬車に変わった！",
              .ko = "호박이 마차로 변했다!",
              .zhHant = "南瓜變成了馬車！"}},
            {7,
             {.en = "She isn't ready for the ball yet.",
              .zh = "她还没准备好去参加舞会。",
              .ja = "まだ舞踏会の支度ができていない。",
              .ko = "아직 무도회에 갈 준비가 되지 않았다.",
              .zhHant = "她還沒準備好去參加舞會。"}},
        },
    .labels = {{"1-3", "开场语"}, {"4 5", "结束语"}, {"6 7", "提示语"}},
    .steps = "1-4 25 5 6 26 7-11 13-22 22_1 22_2 23 24",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s03_p04_kanata_i.png":{"pop":["s03_p04_kanata"]},
        "s02_p05_lid_i.png":{"pop":["s02_p05_lid"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p05_1", "s00_p01_hint", 7}, {"s04_p02", "s04_p02_hint", 6}},
    .ending = {.node = "s00_p05_over", .lines = {{4}, {5}}, .form = EndingForm::Animated},
};

template RoomClass describe<Cinder2021>();

}  // namespace vaultlark::rooms
