// Uncle's first day at the fitness club.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Provides a room built from story, steps and ending alone, with no item table or extra texts in
// its sheet. The class adds one override, setupStaticVars(), which hands the sheet and the object
// to install(). The data is shared by the type, not stored in each object.
class GYM2023 : public RoomFrame<GYM2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet GYM2023::kSheet{
    .name = "GYM2023",
    .story =
        {
            {1,
             {.en = "Uncle: My trousers have shrunk again. It's time I joined a gym.",
              .zh = "叔叔：裤子又缩水了，我该去健身房了。",
              .ja = "おじさん：またズボンが縮んだ。そろそろジムに通うか。",
              .ko = "삼촌: 바지가 또 줄었구나. 이제 헬스장에 다녀야겠다.",
              .zhHant = "叔叔：褲子又縮水了，我該去健身房了。"}},
            {2,
             {.en = "Vudov: New members get a prize if they try every machine.",
              .zh = "武多夫：新会员把每台器械都试一遍，就能拿奖品。",
              .ja = "ヴドフ：新しい会員は、マシンを全部試すと賞品がもらえるんだって。",
              .ko = "부도프: 신입 회원은 기구를 전부 해 보면 상품을 준대요.",
              .zhHant = "武多夫：新會員把每台器械都試一遍，就能拿獎品。"}},
            {3,
             {.en = "Uncle: You find out how they work, and I'll warm up on this bench.",
              .zh = "叔叔：你去研究怎么用，我先在这张长椅上热热身。",
              .ja = "おじさん：使い方を調べておいて。私はこのベンチで準備運動だ。",
              .ko = "삼촌: 너는 사용법을 알아보렴. 나는 이 벤치에서 몸을 풀고 있을게.",
              .zhHant = "叔叔：你去研究怎麼用，我先在這張長椅上熱熱身。"}},
            {4,
             {.en = "Vudov: That was the last machine! The prize is a pizza voucher.",
              .zh = "武多夫：最后一台也完成了！奖品是一张比萨券。",
              .ja = "ヴドフ：これで最後のマシンだ！賞品はピザの引換券だよ。",
              .ko = "부도프: 마지막 기구까지 끝! 상품은 피자 교환권이에요.",
              .zhHant = "武多夫：最後一台也完成了！獎品是一張披薩券。"}},
            {5,
             {.en = "Uncle: Suddenly I feel strong enough to run. Race you there!",
              .zh = "叔叔：我突然有力气跑步了。比比谁先到！",
              .ja = "おじさん：急に走れる気がしてきた。お店まで競走だ！",
              .ko = "삼촌: 갑자기 달릴 힘이 나는구나. 가게까지 시합이다!",
              .zhHant = "叔叔：我突然有力氣跑步了。比比誰先到！"}},
        },
    .steps = "1-43",
    .opening = {1, 2, 3},
    .ending = {.node = "s04_p02_1_3_2_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<GYM2023>();

}  // namespace vaultlark::rooms
