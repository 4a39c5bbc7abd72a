#include "foundation/TwoBtnMsgBox.h"

#include <cmath>

#include "stage/loading/SceneLoader.h"
#include "stage/services/Log.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

constexpr const char* kSceneFile = "popup_common_two_button.csb";

template <class T>
T* require(Node* root, std::string_view name) {
    T* found = find<T>(root, name);
    if (!found) logFault(R"({}: "{}" is missing or of the wrong type)", kSceneFile, name);
    return found;
}

// Measured on a copy, which has the same font.
Size wrappedSize(const Text& widget, const std::string& message) {
    auto* probe = static_cast<Text*>(widget.clone());
    probe->setTextArea({std::trunc(widget.contentSize().width), 0});
    probe->setText(message);
    return probe->contentSize();
}

void showMessage(const std::string& message, Text& widget, Node& background, Node& panel) {
    const Size needed = wrappedSize(widget, message);
    const float extra = needed.height - widget.contentSize().height;
    if (extra > 0) {
        // Read first, since the panel may stretch along with the background.
        const Size panelSize = panel.contentSize();
        background.setContentSize({background.contentSize().width, background.contentSize().height + extra});
        panel.setContentSize({panelSize.width, panelSize.height + extra});
        widget.setTextArea(needed);
    }
    widget.setText(message);
}

}  // namespace

TwoBtnMsgBox* TwoBtnMsgBox::create(std::string message, const Callback& onOk, const Callback& onCancel) {
    return vaultlark::create<TwoBtnMsgBox>(std::move(message), onOk, onCancel);
}

TwoBtnMsgBox::TwoBtnMsgBox(std::string message, Callback onOk, Callback onCancel)
    : message_(std::move(message)), onOk_(std::move(onOk)), onCancel_(std::move(onCancel)) {}

bool TwoBtnMsgBox::init() {
    Node* root = Layer::init() ? loadNode(kSceneFile) : nullptr;
    if (!root) return false;
    auto* text = require<Text>(root, "tips_text");
    auto* background = require<Node>(root, "popup_bg");
    auto* panel = require<Node>(root, "content_box_panel");
    auto* ok = require<Widget>(root, "btn_ok");
    auto* cancel = require<Widget>(root, "btn_cancel");
    if (!text || !background || !panel || !ok || !cancel) return false;

    root->setAnchor({0.5F, 0.5F});
    root->setPosition({contentSize().width / 2, contentSize().height / 2});
    addChild(root);
    showMessage(message_, *text, *background, *panel);
    okButton_ = ok;
    for (Widget* button : {ok, cancel})
        button->setTouchListener(std::bind_front(&TwoBtnMsgBox::clickButton, this));
    return true;
}

void TwoBtnMsgBox::clickButton(const Widget& sender, const Touch& touch) {
    if (touch.phase != TouchPhase::Ended) return;
    if (const Callback& action = &sender == okButton_ ? onOk_ : onCancel_) action();
    removeFromParent();
}

}  // namespace vaultlark
