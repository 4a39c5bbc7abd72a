// New Year's Eve, with the temple bell.
#include "engine/Windows.h"
#include "rooms/common/Dialog.h"
#include "rooms/common/ReviewEnding.h"
#include "rooms/common/Room.h"
#include "rooms/games/BellTimeline.h"
#include "rooms/games/Gong.h"

namespace vaultlark::rooms {

class NewYear2019 : public NamedRoomFrame<NewYear2019> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override {
        install(*this, kSheet);
        whenShown(kEndNode, [this](Node& node) { playClosingDialog(node); });
        offerReviewOn(*this, "s05");
    }

    // Here a pop-up that plays once takes no taps until it has played.
    Node* popNode(const std::string& name) override {
        // A null result leaves nothing to animate or wire, so it goes straight back to the caller.
        Node* popup = openPopup(name);
        if (!popup) return nullptr;
        // The name is captured by copy because the callback may run after popNode has returned,
        // when the caller's string could be gone.
        const Callback wire = [this, popup, name] { dealClickAbledNodes(popup, name); };
        // Tested before playsOnceByName, so this pop-up gets BellTimeline whatever the general
        // test would say of its name. In both animated branches wire is handed over instead of
        // called here; only the last branch wires the taps at once.
        if (name == "s03_p06_OnceAction") {
            attach<BellTimeline>(*this, popup, name, wire);
        } else if (playsOnceByName(name)) {
            playAnimation(popup, name, "", wire);
        } else {
            wire();
        }
        return popup;
    }

private:
    static constexpr char kEndNode[] = "s00_p03_over";

    void playClosingDialog(Node& node) {
        // The lambda refers to the node itself, so the node must still exist when the dialogue
        // calls back.
        const auto openTheWay = [&node] { reveal(node, {"s00_p03_to_s05", "s00_p03_open"}); };
        // Both lines are Uncle's, hence the yellow, and both numbers must exist in the sheet's
        // story.
        setDialogLines(*this, {{6, Ink::Yellow}, {7, Ink::Yellow}});
        playDialog(*this, node, kEndNode, openTheWay,
                   {.panel = "s05_dialog_panel", .text = "s05_dialog", .fadesOut = false});
    }
};

constinit const RoomSheet NewYear2019::kSheet{
    .name = "NewYear2019",
    .story =
        {
            {1,
             {.en = "Uncle: It's the last night of the year.",
              .zh = "叔叔：今天是一年的最后一晚。",
              .ja = "おじさん：今日は大みそかだね。",
              .zhHant = "叔叔：今天是一年的最後一晚。"}},
            {2,
             {.en = "Vudov: May I stay up until midnight?",
              .zh = "武多夫：我可以守岁到半夜吗？",
              .ja = "ヴドフ：夜中まで起きていてもいい？",
              .zhHant = "武多夫：我可以守歲到半夜嗎？"}},
            {3,
             {.en = "Uncle: Yes, and we'll go to hear the temple bell.",
              .zh = "叔叔：可以，我们还要去听寺里的钟声。",
              .ja = "おじさん：いいよ。除夜の鐘を聞きに行こう。",
              .zhHant = "叔叔：可以，我們還要去聽寺裡的鐘聲。"}},
            {4,
             {.en = "Vudov: Hooray! I'll bring my spinning top.",
              .zh = "武多夫：太好啦！我要带上陀螺。",
              .ja = "ヴドフ：やったあ！こまも持っていこう。",
              .zhHant = "武多夫：太好啦！我要帶上陀螺。"}},
            {5,
             {.en = "Vudov: But first I have to get this door open.",
              .zh = "武多夫：不过我得先把这扇门打开。",
              .ja = "ヴドフ：でも、まずはこの扉を開けなくちゃ。",
              .zhHant = "武多夫：不過我得先把這扇門打開。"}},
            {6,
             {.en = "Uncle: Listen, that was the last stroke of the bell.",
              .zh = "叔叔：听，这是最后一声钟响。",
              .ja = "おじさん：ほら、今のが最後の鐘だよ。",
              .zhHant = "叔叔：聽，這是最後一聲鐘響。"}},
            {7,
             {.en = "Uncle: Happy New Year, Vudov!",
              .zh = "叔叔：新年快乐，武多夫！",
              .ja = "おじさん：あけましておめでとう、ヴドフ！",
              .zhHant = "叔叔：新年快樂，武多夫！"}},
        },
    .hasKorean = false,
    .hasLabels = false,
    .steps = "1-29",
    .pictures = {.hints = kNoStep, .answers = "1 3-29", .extension = ".png"},
    .items = R"({
        "s04_p06_bianzi_bianzi_i.png":{"combine":["s01_p03_citie_tuoluo_tuoluo_i.png"],"combineItem":["s01_p03_citie_tuoluo_tuoluo2_i.png"]},
        "s01_p03_citie_tuoluo_tuoluo_i.png":{"combine":["s04_p06_bianzi_bianzi_i.png"],"combineItem":["s01_p03_citie_tuoluo_tuoluo2_i.png"]}})",
    .opening = {1, 2, 3, 4, 5},
    .textCases = {{"s00_p03", "s00_p03_hint", 5}},
    .games = {game<Gong>("s03_p08")},
};

// Generates describe for NewYear2019 here, where both the class and its sheet are defined.
template RoomClass describe<NewYear2019>();

}  // namespace vaultlark::rooms
