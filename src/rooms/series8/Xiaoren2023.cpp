// The little people who live under the floor.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// The room's one override hands over kSheet, and the mid-room dialogue is described there as data
// too, so no code here reacts to the sweeping scene.
class Xiaoren2023 : public RoomFrame<Xiaoren2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Xiaoren2023::kSheet{
    .name = "Xiaoren2023",
    .story =
        {
            {1,
             {.en = "Vudov: Did a sugar cube just walk across the floor?",
              .zh = "武多夫：刚才是不是有块方糖从地板上走过去了？",
              .ja = "ヴドフ：今、角砂糖が床を歩いていかなかった？",
              .ko = "부도프: 방금 각설탕이 바닥을 걸어가지 않았어요?",
              .zhHant = "武多夫：剛才是不是有塊方糖從地板上走過去了？"}},
            {2,
             {.en =
                  "Uncle: Little people live in this house. They only show themselves to those who keep it tidy.",
              .zh = "叔叔：这屋里住着小人，他们只肯见爱干净的人。",
              .ja = "おじさん：この家には小人が住んでいるんだ。きれい好きの前にしか出てこないよ。",
              .ko = "삼촌: 이 집엔 소인들이 산단다. 깔끔한 사람 앞에만 나타나지.",
              .zhHant = "叔叔：這屋裡住著小人，他們只肯見愛乾淨的人。"}},
            {3,
             {.en = "Vudov: Sweep, sweep. Oh, there's a tiny door behind the dust!",
              .zh = "武多夫：扫呀扫。咦，灰尘后面有扇小小的门！",
              .ja = "ヴドフ：さっさっさ。あっ、ほこりの奥に小さなドアがある！",
              .ko = "부도프: 쓱싹쓱싹. 어, 먼지 뒤에 조그만 문이 있어요!",
              .zhHant = "武多夫：掃呀掃。咦，灰塵後面有扇小小的門！"}},
            {4,
             {.en = "Vudov: Tea from an acorn cup! Thank you, little friends. Your secret is safe with me.",
              .zh = "武多夫：用橡果杯喝茶！谢谢你们，小小的朋友，我会替你们保密的。",
              .ja = "ヴドフ：どんぐりのカップでお茶会だ！ありがとう、小さな友だち。秘密は守るよ。",
              .ko = "부도프: 도토리 잔에 차라니! 고마워, 작은 친구들. 비밀은 꼭 지킬게.",
              .zhHant = "武多夫：用橡果杯喝茶！謝謝你們，小小的朋友，我會替你們保密的。"}},
        },
    .labels = {{"3", "过场（执行扫屋子动画时播放）"}},
    .steps = "1-5 7-35",
    .opening = {1, 2},
    .textCases = {{"s00_p03_1_1_3", "s00_to_s01_dialog", 3}, {"s00_p03_1_3_2", "s00_to_s01_dialog", 3}},
    .ending = {.node = "s03_p05_1_over", .lines = {{4}}},
};

// Needs Xiaoren2023 to be a complete type, hence its place after the class.
template RoomClass describe<Xiaoren2023>();

}  // namespace vaultlark::rooms
