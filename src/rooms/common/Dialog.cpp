/*
 * Runs a dialog that moves on by taps. The lines wait in the room's TempInfos, and each tap takes
 * the first one off; the tap that finds none left ends the dialog, by a fade or at once, and calls
 * what comes next. An ending is such a dialog whose next step plays the closing animation and
 * changes to the end scene. setDialogLines must come before playDialog, which takes the first line
 * straight away.
 */
#include "rooms/common/Dialog.h"

#include "engine/LocalStringsManager.h"
#include "engine/MainScene.h"
#include "engine/Windows.h"
#include "foundation/JsonValue.h"
#include "rooms/common/RoomData.h"
#include "stage/actions/Actions.h"
#include "stage/services/Log.h"
#include "stage/widgets/Layout.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

constexpr Color kYellow{255, 255, 0, 255};
constexpr float kFadeSeconds = 0.5F;
constexpr int kCaptionLine = 8;

// False when there was no line left.
bool tellNextLine(MainScene& room, Text& text) {
    JsonValue* lines = room.getTempInfos();
    if (!lines || lines->empty()) return false;
    const JsonValue* pair = lines->pop(lines->firstObject());
    text.setTextColor(pair->objectAt(1)->as_int() != 0 ? kYellow : kWhite);
    text.setText(infoText(pair->objectAt(0)->as_int()));
    return true;
}

void tellFirstLine(MainScene& room, Text& text) {
    // The text is cleared first so that old wording does not stay on show when the list is empty.
    text.setTextColor(kWhite);
    text.setText("");
    tellNextLine(room, text);
}

void fadeAway(Node& node, Layout& panel, const Callback& then) {
    const auto onEndDialogFaded = [&node, &panel] {
        hide(&panel);
        hide(find(&node, "s05_arrow"));
    };
    // Touch goes off before the fade starts; otherwise a tap during that half second would find no
    // lines left and end the dialog a second time.
    panel.setTouchEnabled(false);
    panel.runAction(
        act::sequence({act::fadeOut(kFadeSeconds), act::call(onEndDialogFaded), act::call(then)}));
}

void leaveForEndScene(MainScene& room, Node& node, EndingForm form) {
    Node* animation = form == EndingForm::Cut ? nullptr : find(&node, "UI_End_anim");
    if (form == EndingForm::Captioned) setText(animation, "UI_End_anim_text", infoText(kCaptionLine));
    const auto goToEndScene = [&room] { room.changeScene(kEndScene); };
    // Without the animation's node or file this goes on at once.
    room.playAnimation(animation, "UI_End_anim", "", goToEndScene);
}

}  // namespace

void setDialogLines(MainScene& room, List<DialogLine> lines) {
    room.setTempInfos(JsonValue::parse(dialogListOf(lines)));
}

void playDialog(MainScene& room, Node& node, const std::string& name, Callback whenOver,
                const DialogStyle& style) {
    auto* panel = find<Layout>(&node, style.panel);
    Text* text = find<Text>(&node, style.text);
    if (text) tellFirstLine(room, *text);
    if (panel && text) {
        // The style's values are copied because style may be a temporary, such as the default
        // argument, that is gone before the first tap.
        const auto onEndDialogTouched = [&room, &node, panel, text, whenOver = std::move(whenOver),
                                         fadesOut = style.fadesOut, beforeFading = style.beforeFading] {
            if (tellNextLine(room, *text)) return;
            if (beforeFading) beforeFading();
            fadesOut ? fadeAway(node, *panel, whenOver) : whenOver();
        };
        onTap(panel, onEndDialogTouched);
        // This has to precede playAnimation below, which may call back at once; turned off after
        // that, the panel would stay deaf to taps.
        if (style.waitsForTimeline) panel->setTouchEnabled(false);
    } else {
        logFault(R"({}.csb: no dialog without the layout "{}" and the text "{}")", name, style.panel,
                 style.text);
    }

    Callback enableTouchAtEnd;
    if (panel && style.waitsForTimeline) enableTouchAtEnd = [panel] { panel->setTouchEnabled(true); };
    room.playAnimation(&node, name, "", enableTouchAtEnd);
}

void playEnding(MainScene& room, Node& node, const std::string& name, EndingForm form) {
    playDialog(room, node, name, [&room, &node, form] { leaveForEndScene(room, node, form); });
}

}  // namespace vaultlark
