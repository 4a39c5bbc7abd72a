// A lost wallet in the rainy season.
#include "rooms/common/Room.h"
#include "rooms/games/Overlays.h"

namespace vaultlark::rooms {

class Rain2024 : public RoomFrame<Rain2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }

    // Turns the rain on after each scene change, whatever the name, so a hidden overlay doesn't
    // carry over. The qualified MainScene:: call isn't virtual and so doesn't come back into this
    // override.
    Node* changeScene(const std::string& name) override {
        Node* scene = MainScene::changeScene(name);
        rain_.setShown(true);
        return scene;
    }

    // The popup is made first, then the rain is hidden if it counts as a lock; other popups leave
    // the rain as it was.
    Node* popNode(const std::string& name) override {
        Node* popup = MainScene::popNode(name);
        if (isLock(name)) rain_.setShown(false);
        return popup;
    }

    // A close button doesn't come this way, so after one the rain waits for the next scene.
    void closeRoot(Node* popup, const std::string& name) override {
        // After this call only the name is read, not popup, so the rain doesn't depend on the node
        // still existing.
        MainScene::closeRoot(popup, name);
        if (isLock(name)) rain_.setShown(true);
    }

private:
    // Opening and closing share this test, so a popup that hides the rain also brings it back.
    // "_lock" may stand anywhere in the name, while "s00_p02_2_1" has to match in full:
    // "s00_p02_2_1_a" would not count.
    static bool isLock(const std::string& name) {
        return name.find("_lock") != std::string::npos || name == "s00_p02_2_1";
    }

    // Takes *this while the room is still being constructed: the bases are ready, the constructor
    // body hasn't run. The member is destroyed before the bases.
    Overlay rain_{*this, newRain};
};

// One item, the envelope, pops its own key without "_i.png".
constinit const RoomSheet Rain2024::kSheet{
    .name = "Rain2024",
    .story =
        {
            {1,
             {.en = "Vudov: It's so annoying that it rains every day during the rainy season!",
              .zh = "武多夫：梅雨季天天下雨，真烦人！",
              .ja = "ヴドフ：梅雨は毎日雨ばかりで、いやになっちゃう！",
              .ko = "부도프: 장마철엔 매일 비가 와서 정말 짜증 나!",
              .zhHant = "武多夫：梅雨季天天下雨，真煩人！"}},
            {2,
             {.en = "Vudov: Huh, where's my wallet?",
              .zh = "武多夫：咦，我的钱包呢？",
              .ja = "ヴドフ：あれ、財布はどこ？",
              .ko = "부도프: 어, 내 지갑이 어디 갔지?",
              .zhHant = "武多夫：咦，我的錢包呢？"}},
            {3,
             {.en = "Vudov: There's a police station over there, I'll go ask.",
              .zh = "武多夫：那边有个派出所，我去问问。",
              .ja = "ヴドフ：あそこに交番がある。聞いてみよう。",
              .ko = "부도프: 저기 파출소가 있네. 가서 물어봐야지.",
              .zhHant = "武多夫：那邊有個派出所，我去問問。"}},
            {4,
             {.en = "Vudov: Ah, I found my wallet! Thank you so much.",
              .zh = "武多夫：啊，找到钱包了！太感谢了。",
              .ja = "ヴドフ：あ、財布があった！ありがとうございます。",
              .ko = "부도프: 아, 지갑을 찾았어요! 정말 감사합니다.",
              .zhHant = "武多夫：啊，找到錢包了！太感謝了。"}},
            {5,
             {.en = "Police officer: Be more careful next time, alright? Now hurry back home.",
              .zh = "警察：下次要小心点，知道吗？快回家吧。",
              .ja = "おまわりさん：次からは気をつけるんだよ。さあ、早くお帰り。",
              .ko = "경찰관: 다음부턴 더 조심하렴, 알겠지? 어서 집에 가거라.",
              .zhHant = "警察：下次要小心點，知道嗎？快回家吧。"}},
        },
    .steps = "1-34",
    .items = R"({"s02_p02_1_envelope_i.png":{"pop":["s02_p02_1_envelope"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s03_p01_2_4_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Rain2024>();

}  // namespace vaultlark::rooms
