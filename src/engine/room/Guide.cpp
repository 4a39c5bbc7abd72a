// What greets a new player: the opening dialog, then the help panel.
#include "engine/LocalStringsManager.h"
#include "engine/MainScene.h"
#include "engine/SettingsKeys.h"
#include "engine/Windows.h"
#include "foundation/JsonValue.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Layout.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

// The dialog opens on this line, whatever the room's list.
constexpr int kFirstLine = 1;

void onHelpTouched(Node& root) {
    auto* panel = findChild<Layout>(&root, "help_panel");
    if (!panel) return;
    show(panel);
    setText(panel, "icon_tap_text", localText("help_1"));
    setText(panel, "icon_2tap_text", localText("help_2"));
    setText(panel, "icon_hint_text", localText("help_3"));
    panel->setTouchEnabled(true);
    onTap(panel, [panel] { hide(panel); });
}

}  // namespace

void MainScene::wireHelp(Node& root, Node& ui) {
    onTap(find<Button>(&ui, "btn_hint"), [this] { onHintButtonTouched(); });
    // Help opens as soon as its button is touched.
    if (auto* help = find<Button>(&ui, "btn_help")) {
        help->setTouchListener([&root](Widget&, const Touch&) { onHelpTouched(root); });
    }
}

void MainScene::startOpeningDialog(Node& root) {
    auto* panel = findChild<Layout>(&root, "newbie_panel");
    auto* line = find<Text>(panel, "dialogue_text");
    if (!tellsOpening_ || !line || !store().getBool(roomKey(udName_, keys::kNewbie), true)) return;
    if (!startInfos_) startInfos_ = JsonValue::parse("[1,2,3]");
    show(panel);
    const auto tell = [line, fontSize = line->fontSize()](int number) {
        line->setText(infoText(number));
        line->fitFontSize(fontSize);
    };
    tell(kFirstLine);
    // A list that begins with the line on show would tell it again at the first tap, which looks lost.
    if (JsonValue* first = startInfos_->firstObject(false); first && first->as_int() == kFirstLine) {
        startInfos_->pop(first);
    }
    panel->setTouchEnabled(true);
    const auto onNewbieTouched = [this, panel, tell, &root] {
        if (JsonValue* next = startInfos_->firstObject(false)) {
            tell(next->as_int());
            startInfos_->pop(next);
            return;
        }
        store().setBool(roomKey(udName_, keys::kNewbie), false);
        hide(panel);
        onHelpTouched(root);
    };
    onTap(panel, onNewbieTouched);
}

}  // namespace vaultlark
