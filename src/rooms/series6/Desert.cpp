// A market in the desert, and a magic lamp.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// The longest dialogue of the rooms here is still plain data: the class has no handlers, and the
// sheet alone decides how the seven lines are divided.
class Desert : public RoomFrame<Desert> {
public:
    // One constant object serves the whole class, so text changed in the definition changes for
    // all of its objects.
    static const RoomSheet kSheet;

    // Passes the room itself as the first argument, so install can work on this object while the
    // sheet stays unchanged.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Desert::kSheet{
    .name = "Desert",
    .story =
        {
            {1,
             {.en =
                  "Vudov: Finally, we have arrived in the desert. Let's start our journey of desert exploration.",
              .zh = "武多夫：终于到沙漠了，开始我们的沙漠探险之旅吧。",
              .ja = "ヴドフ：やっと砂漠に着いた。砂漠探検の始まりだ。",
              .ko = "부도프: 드디어 사막에 도착했어요. 사막 탐험을 시작해요.",
              .zhHant = "武多夫：終於到沙漠了，開始我們的沙漠探險之旅吧。"}},
            {2,
             {.en =
                  "Uncle: This area has a rare marketplace in the desert, with lots of activities and delicious food.",
              .zh = "叔叔：这一带有沙漠里少见的集市，有很多活动和美食。",
              .ja =
                  "おじさん：この辺りには砂漠では珍しい市場があって、催し物やおいしい物がたくさんあるんだ。",
              .ko = "삼촌: 이 근처에는 사막에서 보기 드문 시장이 있어서 즐길 거리와 맛있는 음식이 많단다.",
              .zhHant = "叔叔：這一帶有沙漠裡少見的集市，有很多活動和美食。"}},
            {3,
             {.en = "Vudov: Then let's go explore together and see if we can find any treasures.",
              .zh = "武多夫：那我们一起去逛逛，看能不能找到宝贝吧。",
              .ja = "ヴドフ：じゃあ一緒に探検して、お宝がないか探してみよう。",
              .ko = "부도프: 그럼 같이 둘러보면서 보물이 있는지 찾아봐요.",
              .zhHant = "武多夫：那我們一起去逛逛，看能不能找到寶貝吧。"}},
            {4,
             {.en = "Vudov: Wow, is this a magic lamp? Haha, we found a treasure!",
              .zh = "武多夫：哇，这是神灯吗？哈哈，我们找到宝贝了！",
              .ja = "ヴドフ：わあ、これって魔法のランプ？あはは、お宝を見つけたぞ！",
              .ko = "부도프: 와, 이거 요술 램프예요? 하하, 보물을 찾았어요!",
              .zhHant = "武多夫：哇，這是神燈嗎？哈哈，我們找到寶貝了！"}},
            {5,
             {.en =
                  "Uncle: I'm so tired. It's too hot here. I really want to go back to Japan. If we could have a cup of tea and rest now, that would be great.",
              .zh = "叔叔：好累啊，这里太热了，真想回日本。要是现在能喝杯茶歇一歇就好了。",
              .ja =
                  "おじさん：疲れたなあ。ここは暑すぎる。日本に帰りたいよ。今お茶を飲んでひと休みできたら最高なんだが。",
              .ko =
                  "삼촌: 너무 피곤하구나. 여긴 너무 더워. 일본으로 돌아가고 싶다. 지금 차 한잔하며 쉴 수 있다면 좋을 텐데.",
              .zhHant = "叔叔：好累啊，這裡太熱了，真想回日本。要是現在能喝杯茶歇一歇就好了。"}},
            {6,
             {.en = "Vudov: Hey, maybe if I rub this magic lamp, something will happen.",
              .zh = "武多夫：嘿，擦一擦这盏神灯，说不定会发生什么呢。",
              .ja = "ヴドフ：ねえ、このランプをこすったら何か起きるかも。",
              .ko = "부도프: 어, 이 요술 램프를 문지르면 무슨 일이 생길지도 몰라요.",
              .zhHant = "武多夫：嘿，擦一擦這盞神燈，說不定會發生什麼呢。"}},
            {7,
             {.en = "A Mystery Voice: Thank you for freeing me. I will grant you one wish.",
              .zh = "神秘的声音：谢谢你放我出来，我可以实现你一个愿望。",
              .ja = "謎の声：自由にしてくれてありがとう。願いを一つかなえてあげよう。",
              .ko = "신비한 목소리: 나를 풀어 줘서 고맙다. 소원을 하나 들어주마.",
              .zhHant = "神秘的聲音：謝謝你放我出來，我可以實現你一個願望。"}},
        },
    .labels = {{"4-7", "结束场"}},
    .steps = "1-32",
    .texts = {{"hint_16", {.zh = "  "}}},
    .pictures = {.others = {{"help_1", "img/hint_images/a_h37.jpg"},
                            {"help_2", "img/hint_images/a_h38.jpg"},
                            {"help_3", "img/hint_images/a_h39.jpg"}}},
    .opening = {1, 2, 3},
    .ending = {.node = "n93_j91_5_over", .lines = {{4}, {5, Ink::Yellow}, {6}, {7}}},
};

// As an explicit instantiation it may appear only once in the program for this class, so it
// belongs in this source file and not in a header.
template RoomClass describe<Desert>();

}  // namespace vaultlark::rooms
