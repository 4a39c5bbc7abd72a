// Uncle's past as a figure skater.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Describes a room through a constant sheet of five story lines, one step range and a single item
// entry. setupStaticVars passes the sheet to install with the current object, and the class stores
// nothing else. The lists in the sheet refer to the story by number, so they need to change
// whenever a number does.
class Skate2023 : public RoomFrame<Skate2023> {
public:
    // Has no initializer here; the value is given once, below the class.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Three lines lead into play and two end it: Vudov's praise without an ink, then Uncle's reply in
// yellow. The raw string lets the JSON keep its quotes unescaped, but the text must not contain a
// bracket followed directly by a quote, as that would end the string early. The 0 in photo0
// belongs to the name and appears in both key and pop entry.
constinit const RoomSheet Skate2023::kSheet{
    .name = "Skate2023",
    .story =
        {
            {1,
             {.en = "Vudov: Uncle, is that you in this old photo at the rink?",
              .zh = "武多夫：叔叔，溜冰场这张老照片里的人是你吗？",
              .ja = "ヴドフ：おじさん、スケート場のこの古い写真、おじさんなの？",
              .ko = "부도프: 삼촌, 스케이트장의 이 옛날 사진, 삼촌이에요?",
              .zhHant = "武多夫：叔叔，溜冰場這張老照片裡的人是你嗎？"}},
            {2,
             {.en = "Uncle: I was quite a skater once. My skates may still be in a locker here.",
              .zh = "叔叔：我当年滑得可好了，我的冰鞋也许还在这里的柜子里。",
              .ja = "おじさん：昔はなかなかの腕前でね。靴がまだここのロッカーにあるかもしれない。",
              .ko = "삼촌: 한때는 꽤 탔지. 내 스케이트가 아직 여기 사물함에 있을지도 몰라.",
              .zhHant = "叔叔：我當年滑得可好了，我的冰鞋也許還在這裡的櫃子裡。"}},
            {3,
             {.en = "Vudov: If I find them, you have to show me a spin!",
              .zh = "武多夫：要是我找到了，你得转个圈给我看！",
              .ja = "ヴドフ：見つけたら、スピンを見せてね！",
              .ko = "부도프: 제가 찾으면 회전하는 거 보여 주셔야 해요!",
              .zhHant = "武多夫：要是我找到了，你得轉個圈給我看！"}},
            {4,
             {.en = "Vudov: Wow, five turns! You really can skate!",
              .zh = "武多夫：哇，转了五圈！你真的会滑！",
              .ja = "ヴドフ：わあ、五回転！本当に滑れるんだ！",
              .ko = "부도프: 와, 다섯 바퀴! 정말 잘 타시네요!",
              .zhHant = "武多夫：哇，轉了五圈！你真的會滑！"}},
            {5,
             {.en = "Uncle: Thank you. Now, does anyone remember how to stop?",
              .zh = "叔叔：谢谢。不过，有谁记得该怎么停下来吗？",
              .ja = "おじさん：ありがとう。ところで、どうやって止まるんだったかな？",
              .ko = "삼촌: 고맙다. 그런데 어떻게 멈추더라?",
              .zhHant = "叔叔：謝謝。不過，有誰記得該怎麼停下來嗎？"}},
        },
    .steps = "1-26",
    .items = R"({"s03_p01_photo0_i.png":{"pop":["s03_p01_photo0"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s02_p03_2_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Takes the class as its argument, so each room has its own separate describe function.
template RoomClass describe<Skate2023>();

}  // namespace vaultlark::rooms
