// A hot spring, where an egret has hurt its foot.
#include "rooms/common/Room.h"
#include "rooms/games/DialLock.h"

namespace vaultlark::rooms {

// Describes one room as constant data: a story in five language versions, the step list, and the
// node that carries the dial lock. The class holds no state of its own, and setupStaticVars just
// passes the room and the shared kSheet to install. The opening, the hint text and the ending pick
// their story lines by number, so they all depend on the numbering in the story table.
class Spa2021 : public RoomFrame<Spa2021> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The uses of the story do not overlap: 1 to 3 open the room, 7 is the text for s00_p02_1_hint,
// and 4 to 6 end it, with 5 in yellow. Renumbering a line means changing opening, textCases,
// ending and labels together. The step list "1-3 5-36" leaves out 4, so it names 35 steps although
// the highest number is 36.
constinit const RoomSheet Spa2021::kSheet{
    .name = "Spa2021",
    .story =
        {
            {1,
             {.en = "Vudov: At last, a good long soak in the hot spring!",
              .zh = "武多夫：终于可以好好泡个温泉了！",
              .ja = "ヴドフ：やっと温泉でのんびりできるね！",
              .ko = "부도프: 드디어 온천에 푹 담글 수 있겠네요!",
              .zhHant = "武多夫：終於可以好好泡個溫泉了！"}},
            {2,
             {.en = "Uncle: Wait, that egret has hurt its foot. They say there is a healing spring here.",
              .zh = "叔叔：等等，那只白鹭的脚受伤了。听说这里有一眼能疗伤的泉水。",
              .ja = "おじさん：待って、あの白鷺は足をけがしている。ここには傷を治す湯があるそうだよ。",
              .ko = "삼촌: 잠깐, 저 백로가 발을 다쳤구나. 여기에 상처를 낫게 하는 샘이 있다던데.",
              .zhHant = "叔叔：等等，那隻白鷺的腳受傷了。聽說這裡有一眼能療傷的泉水。"}},
            {3,
             {.en = "Vudov: Then the soak can wait. Let's get that spring flowing!",
              .zh = "武多夫：那就等会儿再泡，先让泉水流出来吧！",
              .ja = "ヴドフ：じゃあ温泉はあとまわし。その湯をわき出させよう！",
              .ko = "부도프: 그럼 온천은 나중에 해요. 그 샘부터 솟게 해요!",
              .zhHant = "武多夫：那就等會兒再泡，先讓泉水流出來吧！"}},
            {4,
             {.en = "Vudov: Look, the egret can stand again!",
              .zh = "武多夫：快看，白鹭又能站起来了！",
              .ja = "ヴドフ：見て、白鷺が立てるようになったよ！",
              .ko = "부도프: 보세요, 백로가 다시 일어섰어요!",
              .zhHant = "武多夫：快看，白鷺又能站起來了！"}},
            {5,
             {.en = "Uncle: The spring really works. Perhaps it will cure my back too.",
              .zh = "叔叔：这泉水真灵，说不定也能治好我的腰。",
              .ja = "おじさん：この湯は本当に効くんだな。私の腰も治るかもしれない。",
              .ko = "삼촌: 샘물이 정말 효험이 있구나. 내 허리도 나을지 모르겠다.",
              .zhHant = "叔叔：這泉水真靈，說不定也能治好我的腰。"}},
            {6,
             {.en = "Vudov: Now it's our turn for a soak!",
              .zh = "武多夫：现在轮到我们泡温泉啦！",
              .ja = "ヴドフ：今度はぼくたちが入る番だね！",
              .ko = "부도프: 이제 우리가 들어갈 차례예요!",
              .zhHant = "武多夫：現在輪到我們泡溫泉啦！"}},
            {7,
             {.en = "Find a way to cure the egret first.",
              .zh = "先想办法治好白鹭吧。",
              .ja = "まずは白鷺を治す方法を探そう。",
              .ko = "먼저 백로를 치료할 방법을 찾자.",
              .zhHant = "先想辦法治好白鷺吧。"}},
        },
    .labels = {{"4-6", "结束语"}, {"7", "s00大门提示语"}},
    .steps = "1-3 5-36",
    .pictures = {.hints = kNoStep, .answers = "1-36"},
    .items = "[]",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p02_1", "s00_p02_1_hint", 7}},
    .ending = {.node = "s00_p02_2_over", .lines = {{4}, {5, Ink::Yellow}, {6}}, .form = EndingForm::Animated},
    .games = {game<DialLock>("s03_p01_3_3")},
};

// Emits describe for this class here, since the class is defined in this source file and other
// translation units cannot instantiate the template from it.
template RoomClass describe<Spa2021>();

}  // namespace vaultlark::rooms
