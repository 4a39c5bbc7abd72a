// Backstage, an hour before the concert.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Describes a room in which two found items can be joined into a third, with the rule written as
// data in the sheet. setupStaticVars gives the sheet to install, and the class itself knows
// nothing of the items. The dialogue is divided by number, three lines before play and two after
// it.
class Live2023 : public RoomFrame<Live2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The combination is written twice, once under each half. Key1 lists key2 as its partner and key2
// lists key1, and both name s01_p01_3_1_newkey_i.png as the result with the same hints, answer_15
// and hint_15. A lookup from either side thus finds the same outcome, but an edit to one entry
// must be repeated in the other or the two will disagree. The compiler sees only a string, so it
// cannot catch such a mismatch.
constinit const RoomSheet Live2023::kSheet{
    .name = "Live2023",
    .story =
        {
            {1,
             {.en = "Vudov: My first concert! I've been practising the songs all week.",
              .zh = "武多夫：我第一次看演唱会！这些歌我练了整整一个星期。",
              .ja = "ヴドフ：初めてのライブだ！一週間ずっと歌を練習してきたよ。",
              .ko = "부도프: 첫 콘서트예요! 일주일 내내 노래를 연습했어요.",
              .zhHant = "武多夫：我第一次看演唱會！這些歌我練了整整一個星期。"}},
            {2,
             {.en =
                  "Uncle: Something's wrong. The stage is dark, and the band is locked out of the dressing room.",
              .zh = "叔叔：不对劲，舞台黑着，乐队也进不了休息室。",
              .ja = "おじさん：様子が変だ。ステージは真っ暗で、バンドは楽屋に入れないらしい。",
              .ko = "삼촌: 뭔가 이상하구나. 무대는 캄캄하고 밴드는 대기실에 못 들어가고 있어.",
              .zhHant = "叔叔：不對勁，舞台黑著，樂隊也進不了休息室。"}},
            {3,
             {.en = "Vudov: The show must go on. Let's go backstage!",
              .zh = "武多夫：演出可不能取消，我们去后台看看！",
              .ja = "ヴドフ：中止になんてさせないよ。舞台裏へ行こう！",
              .ko = "부도프: 공연은 계속돼야 해요. 무대 뒤로 가 봐요!",
              .zhHant = "武多夫：演出可不能取消，我們去後台看看！"}},
            {4,
             {.en = "Vudov: Lights, guitars, drums! And they want me to play the tambourine!",
              .zh = "武多夫：灯光、吉他、架子鼓都齐了！他们还请我上台打铃鼓！",
              .ja = "ヴドフ：ライトもギターもドラムもばっちり！ぼくにタンバリンをやってほしいって！",
              .ko = "부도프: 조명, 기타, 드럼 모두 준비 끝! 저더러 탬버린을 쳐 달래요!",
              .zhHant = "武多夫：燈光、吉他、架子鼓都齊了！他們還請我上台打鈴鼓！"}},
            {5,
             {.en = "Uncle: Up you go. I'll cheer louder than anyone!",
              .zh = "叔叔：上去吧，我会喊得比谁都响！",
              .ja = "おじさん：行っておいで。誰よりも大きな声で応援するよ！",
              .ko = "삼촌: 올라가렴. 내가 누구보다 크게 응원하마!",
              .zhHant = "叔叔：上去吧，我會喊得比誰都響！"}},
        },
    .steps = "1-33",
    .items = R"({
        "s01_p01_3_1_key1_i.png":{
            "combine":["s02_p05_key2_i.png"],
            "combineItem":["s01_p01_3_1_newkey_i.png"],
            "hints":["answer_15","hint_15"]},
        "s02_p05_key2_i.png":{
            "combine":["s01_p01_3_1_key1_i.png"],
            "combineItem":["s01_p01_3_1_newkey_i.png"],
            "hints":["answer_15","hint_15"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s02_p03_2_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// The instantiation needs the full class, which is why it stands at the end.
template RoomClass describe<Live2023>();

}  // namespace vaultlark::rooms
