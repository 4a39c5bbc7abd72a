#include "lobby/PopupLayer.h"

#include "engine/Windows.h"
#include "stage/loading/SceneLoader.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

// By how much the box is taller than its message.
constexpr float kBoxMargin = 250;

Node* open(Node& parent, const std::string& text) {
    Node* layer = PopupLayer::createPopupLayer(text);
    if (!layer) return nullptr;
    layer->setContentSize(parent.contentSize());
    parent.addChild(layer);
    return layer;
}

void offerButton(Node* layer, std::string_view name, Callback action = {}) {
    auto* button = find<Button>(layer, name);
    show(button);
    onTap(button, [layer, action = std::move(action)] {
        if (action) action();
        layer->removeFromParent();
    });
}

}  // namespace

Node* PopupLayer::createPopupLayer(const std::string& text) {
    Node* root = loadNode("lobby_infomation.csb");
    const auto* model = find<Text>(root, "content");
    Node* box = find(root, "container");
    if (!model || !box) return root;

    auto* message = create<Text>(text, model->fontSize());
    message->setAnchor({0.5F, 0.5F});
    message->setBold(true);
    message->setTextColor(model->textColor());
    message->setAlignment(Align::Center, Align::Center);
    message->setTextArea({model->contentSize().width, 0});
    box->setContentSize({box->contentSize().width, message->contentSize().height + kBoxMargin});
    message->setPosition(box->contentSize().center());
    box->addChild(message);
    return root;
}

void PopupLayer::popInfomation(Node& parent, const std::string& /*title*/, const std::string& text) {
    offerButton(open(parent, text), "btn_close_0");
}

void PopupLayer::popConfirm(Node& parent, const std::string& /*title*/, const std::string& text,
                            Callback onConfirm) {
    Node* layer = open(parent, text);
    offerButton(layer, "btn_close_1");
    offerButton(layer, "btn_confirm", std::move(onConfirm));
}

}  // namespace vaultlark
