// The dinosaur park's egg is about to hatch.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Supplies a room through one constant sheet, which setupStaticVars gives to install together with
// the room object. The class keeps no state of its own, so a change to the room's dialogue, step
// list or item table is a change to the sheet. Five story lines are split by number between the
// opening and the ending.
class Dino2023 : public RoomFrame<Dino2023> {
public:
    // Static and const, so every instance reads the same sheet and none can alter it for the
    // others.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Dino2023::kSheet{
    .name = "Dino2023",
    .story =
        {
            {1,
             {.en = "Vudov: A real dinosaur park! Look at the size of those footprints!",
              .zh = "武多夫：真正的恐龙公园！看，那些脚印好大！",
              .ja = "ヴドフ：本物の恐竜パークだ！見て、あの大きな足あと！",
              .ko = "부도프: 진짜 공룡 공원이에요! 저 발자국 크기 좀 보세요!",
              .zhHant = "武多夫：真正的恐龍公園！看，那些腳印好大！"}},
            {2,
             {.en = "Uncle: That triceratops looks worried. Her nest is empty.",
              .zh = "叔叔：那只三角龙好像很着急，它的窝空了。",
              .ja = "おじさん：あのトリケラトプス、心配そうだな。巣が空っぽだ。",
              .ko = "삼촌: 저 트리케라톱스가 걱정스러워 보이는구나. 둥지가 비었어.",
              .zhHant = "叔叔：那隻三角龍好像很著急，它的窩空了。"}},
            {3,
             {.en = "Vudov: Her egg must have rolled away. We'll bring it back!",
              .zh = "武多夫：蛋一定是滚走了，我们去把它找回来！",
              .ja = "ヴドフ：卵が転がっていったんだ。連れ戻してあげよう！",
              .ko = "부도프: 알이 굴러갔나 봐요. 우리가 찾아다 줘요!",
              .zhHant = "武多夫：蛋一定是滾走了，我們去把它找回來！"}},
            {4,
             {.en = "Vudov: Back in the nest, and just in time. It's hatching!",
              .zh = "武多夫：送回窝里了，刚好赶上，它要破壳啦！",
              .ja = "ヴドフ：巣に戻せた、ぎりぎりセーフ。生まれるよ！",
              .ko = "부도프: 둥지에 돌려놨어요, 아슬아슬했네요. 알이 깨져요!",
              .zhHant = "武多夫：送回窩裡了，剛好趕上，它要破殼啦！"}},
            {5,
             {.en = "Uncle: No, Vudov, we can't keep it. It won't stay that small.",
              .zh = "叔叔：不行，武多夫，不能带回家，它可不会一直这么小。",
              .ja = "おじさん：だめだよヴドフ、うちでは飼えない。すぐ大きくなるんだから。",
              .ko = "삼촌: 안 돼, 부도프. 집에선 못 키워. 계속 저렇게 작지 않단다.",
              .zhHant = "叔叔：不行，武多夫，不能帶回家，它可不會一直這麼小。"}},
        },
    .steps = "1-35",
    .items = R"({"s02_p02_3_photos_i.png":{"pop":["s02_p02_3_photos"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s01_p02_1_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Must follow the class definition, because describe is instantiated for the complete type.
template RoomClass describe<Dino2023>();

}  // namespace vaultlark::rooms
