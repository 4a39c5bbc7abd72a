// A campsite by the lake, where the car key has gone missing.
#include "rooms/common/Room.h"
#include "rooms/games/PotionGame.h"

namespace vaultlark::rooms {

// Sets up the campsite room, in which some finds are joined in pairs and a potion game is attached
// to a node. Both are plain entries in the constant sheet, and the override merely passes that
// sheet and the room to install.
class Camping2021 : public RoomFrame<Camping2021> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Joinable items are entered twice, once from each side. The oar head names the rod in combine,
// the rod names the oar head, and both give s01_p05_oar_i.png as combineItem with hint_14 and
// answer_14. The kite line and kite roll mirror each other in the same way with number 18. Change
// both entries of a pair together, or the result would depend on which half is looked up. The
// numbers 14 and 18 lie within steps 1-33, so renumbering the steps means checking these hint
// names too.
constinit const RoomSheet Camping2021::kSheet{
    .name = "Camping2021",
    .story =
        {
            {1,
             {.en = "Vudov: What a fine day! Let's go for a drive round the lake.",
              .zh = "武多夫：天气真好！我们开车去湖边兜风吧。",
              .ja = "ヴドフ：いい天気！湖のまわりをドライブしようよ。",
              .ko = "부도프: 날씨 좋네요! 호숫가로 드라이브 가요.",
              .zhHant = "武多夫：天氣真好！我們開車去湖邊兜風吧。"}},
            {2,
             {.en = "Uncle: Good idea. Hm, where did I put the car key?",
              .zh = "叔叔：好主意。咦，我把车钥匙放哪儿了？",
              .ja = "おじさん：いいね。あれ、車の鍵はどこに置いたかな？",
              .ko = "삼촌: 좋은 생각이다. 어라, 차 열쇠를 어디 뒀더라?",
              .zhHant = "叔叔：好主意。咦，我把車鑰匙放哪兒了？"}},
            {3,
             {.en = "Uncle: It must be somewhere on the campsite. Help me look.",
              .zh = "叔叔：一定就在营地里，帮我找找吧。",
              .ja = "おじさん：キャンプ場のどこかにあるはずだ。一緒に探しておくれ。",
              .ko = "삼촌: 캠핑장 어딘가에 있을 거야. 같이 찾아 주렴.",
              .zhHant = "叔叔：一定就在營地裡，幫我找找吧。"}},
            {4,
             {.en = "Vudov: Here's the key, and the car is open!",
              .zh = "武多夫：找到钥匙了，车门开了！",
              .ja = "ヴドフ：鍵があった！車が開いたよ！",
              .ko = "부도프: 열쇠를 찾았어요! 차 문이 열렸어요!",
              .zhHant = "武多夫：找到鑰匙了，車門開了！"}},
            {5,
             {.en = "Uncle: Thank you. From now on, you look after it.",
              .zh = "叔叔：谢谢你，以后钥匙就交给你保管吧。",
              .ja = "おじさん：ありがとう。これからは鍵を預かっておくれ。",
              .ko = "삼촌: 고맙다. 앞으로 열쇠는 네가 맡아 주렴.",
              .zhHant = "叔叔：謝謝你，以後鑰匙就交給你保管吧。"}},
            {6,
             {.en = "Vudov: It's a deal. Off we go!",
              .zh = "武多夫：一言为定，出发！",
              .ja = "ヴドフ：まかせて。さあ、出発！",
              .ko = "부도프: 좋아요. 자, 출발!",
              .zhHant = "武多夫：一言為定，出發！"}},
        },
    .labels = {{"1-3", "开场语"}, {"4-6", "结束语"}},
    .steps = "1-33",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s01_p05_2_oarhead_i.png":{"combine":["s02_p02_after_rod_i.png"],"combineItem":["s01_p05_oar_i.png"],"hints":["hint_14","answer_14"]},
        "s02_p02_after_rod_i.png":{"combine":["s01_p05_2_oarhead_i.png"],"combineItem":["s01_p05_oar_i.png"],"hints":["hint_14","answer_14"]},
        "s00_p04_2_telescope_i.png":{"pop":["s00_p04_2_telescope"]},
        "s03_p04_1_kiteline_i.png":{"combine":["s01_p02_2_kiteroll_i.png"],"combineItem":["s01_p02_kite_i.png"],"hints":["hint_18","answer_18"]},
        "s01_p02_2_kiteroll_i.png":{"combine":["s03_p04_1_kiteline_i.png"],"combineItem":["s01_p02_kite_i.png"],"hints":["hint_18","answer_18"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s04_p01_over", .lines = {{4}, {5}, {6}}, .form = EndingForm::Animated},
    .games = {game<PotionGame>("s03_p02_1")},
};

// Instantiating describe here keeps the room's entry beside its sheet; a new room class needs a
// line of its own.
template RoomClass describe<Camping2021>();

}  // namespace vaultlark::rooms
