// Helping Uncle to get ready for a date.
#include "rooms/common/Dialog.h"
#include "rooms/common/ReviewEnding.h"
#include "rooms/common/Room.h"
#include "rooms/games/Fireworks.h"
#include "stage/widgets/Button.h"

namespace vaultlark::rooms {

// Unlike a room that is all data, this one adds behaviour to its sheet: a closing dialog that
// opens the way onward, a button in the last scene, and a game attached when its pop-up opens.
class LoveStory : public NamedRoomFrame<LoveStory> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override {
        install(*this, kSheet);
        // The sheet has no ending, so the dialog is hooked to the showing of the end node here.
        whenShown(kEndNode, [this](Node& node) { playClosingDialog(node); });
        offerReviewOn(*this, kLastScene, kFunBoardButton);
        whenShown(kLastScene, [this](Node& scene) { wireFunBoard(scene); });
    }

    // The base class opens the pop-up first, since the game is attached to the node it returns.
    // Other names pass straight through, and the caller gets the same node either way. The
    // qualified call is needed, as a plain popNode would call this override again without end.
    Node* popNode(const std::string& name) override {
        Node* popup = MainScene::popNode(name);
        if (name == "s02_p01") attach<CourseFireworks>(*this, popup, name);
        return popup;
    }

private:
    static constexpr char kEndNode[] = "s00_p01_over";
    static constexpr char kLastScene[] = "s05";
    static constexpr char kFunBoardButton[] = "pop_funboard";
    // The two literals join into a single JSON object, so the comma that ends the first one must
    // stay.
    static constexpr char kOpenFunBoard[] =
        R"({"minigame":["fun_board"],"hideInScene":["fun_board"],"hideNodeInScene":["fun_board_text"],)"
        R"("showInScene":["fun_board"],"showNodeInScene":["anim_panel"]})";

    void playClosingDialog(Node& node) {
        // The callback keeps a reference to the node and runs later, before the dialog fades, so
        // the node has to live until then.
        const auto openTheWay = [&node] { reveal(node, {"to_UI_END", "s00_p03_open"}); };
        setDialogLines(*this, {{5, Ink::Yellow}, {6, Ink::Yellow}});
        playDialog(*this, node, kEndNode, {},
                   {.panel = "s05_dialog_panel", .text = "s05_dialog", .beforeFading = openTheWay});
    }

    void wireFunBoard(Node& scene) {
        // The scene is held by reference until the tap, so the button must not outlive it.
        onTap(find<Button>(&scene, kFunBoardButton),
              [this, &scene] { runScript(kOpenFunBoard, &scene, kLastScene); });
    }
};

// Play begins at step 2, while step 1 comes after 22 and step 29 between 26 and 27. Steps such as
// 10_1 are entries of their own, written out singly because a range covers whole numbers; their
// answer pictures are therefore named one by one under others. stepsWithText stops at 28, which
// leaves out step 29.
constinit const RoomSheet LoveStory::kSheet{
    .name = "LoveStory",
    .story =
        {
            {1,
             {.en = "Uncle: I have a date tonight, and nothing is ready.",
              .zh = "叔叔：今晚我有约会，可什么都还没准备。",
              .ja = "おじさん：今夜はデートなのに、何も準備できていないんだ。",
              .zhHant = "叔叔：今晚我有約會，可什麼都還沒準備。"}},
            {2,
             {.en = "Vudov: Uncle, your face is all red!",
              .zh = "武多夫：叔叔，你的脸好红！",
              .ja = "ヴドフ：おじさん、顔が真っ赤だよ！",
              .zhHant = "武多夫：叔叔，你的臉好紅！"}},
            {3,
             {.en = "Vudov: Don't worry. I'll help you.",
              .zh = "武多夫：别担心，我来帮你。",
              .ja = "ヴドフ：心配しないで。ぼくが手伝うよ。",
              .zhHant = "武多夫：別擔心，我來幫你。"}},
            {4,
             {.en = "Vudov: He can't go without a present.",
              .zh = "武多夫：不带礼物可不能去。",
              .ja = "ヴドフ：プレゼントなしでは行けないよ。",
              .zhHant = "武多夫：不帶禮物可不能去。"}},
            {5,
             {.en = "Uncle: It's perfect. She will love it.",
              .zh = "叔叔：太完美了，她一定会喜欢的。",
              .ja = "おじさん：完璧だ。きっと喜んでくれるよ。",
              .zhHant = "叔叔：太完美了，她一定會喜歡的。"}},
            {6,
             {.en = "Uncle: Thank you, Vudov. Wish me luck!",
              .zh = "叔叔：谢谢你，武多夫。祝我好运吧！",
              .ja = "おじさん：ありがとう、ヴドフ。うまくいくよう祈っていておくれ！",
              .zhHant = "叔叔：謝謝你，武多夫。祝我好運吧！"}},
        },
    .hasKorean = false,
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5 6", "结束语"}},
    .steps = "2-10 10_1 11 11_1 12-17 17_1 18 19 22 1 23-25 20 21 21_1 26 29 27 28",
    .stepsWithText = "1-28",
    .pictures = {.hints = kNoStep,
                 .answers = "1-3 5 7 9 12 14-16 18-23 25-27 29",
                 .extension = ".png",
                 .others = {{"answer_10_1", "img/hint_images/a_h10.png"},
                            {"answer_11_1", "img/hint_images/a_h11.png"},
                            {"answer_17_1", "img/hint_images/a_h17.png"},
                            {"answer_21_1", "img/hint_images/a_h21_1.png"},
                            {"hint_23", "img/hint_images/b_h23.png"}}},
    .items = R"({
        "s00_p06_jiandao_i.png":{"combine":["s01_p02_jiandao_i.png"],"combineItem":["s01_p02_jiandaoOK_i.png"]},
        "s01_p02_jiandao_i.png":{"combine":["s00_p06_jiandao_i.png"],"combineItem":["s01_p02_jiandaoOK_i.png"]},
        "s01_p02_pijiu_i.png":{"combine":["s04_p02_qizi_i.png"],"combineItem":["s04_p02_pinggai_i.png"]},
        "s04_p02_qizi_i.png":{"combine":["s01_p02_pijiu_i.png"],"combineItem":["s04_p02_pinggai_i.png"]},
        "s03_p05_zippo_i.png":{"pop":["s03_p05_zippo_use"]},
        "s03_p05_shoujiScan_i.png":{"getshowpreview":true}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p01", "s00_p03_hint", 4}},
};

// Instantiated after the sheet's definition, so everything that describe may need of the room has
// been seen by then.
template RoomClass describe<LoveStory>();

}  // namespace vaultlark::rooms
