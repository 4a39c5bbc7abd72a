// The lobby's pop-ups: a message with a close button, or a question with a confirm button as well.
#pragma once

#include <string>

#include "stage/scene/Node.h"

namespace vaultlark {

// The pop-ups have no place for their titles.
class PopupLayer {
public:
    PopupLayer() = delete;

    // The box with its message and no button showing; none when its scene file doesn't load.
    static Node* createPopupLayer(const std::string& text);
    static void popInfomation(Node& parent, const std::string& title, const std::string& text);
    static void popConfirm(Node& parent, const std::string& title, const std::string& text,
                           Callback onConfirm);
};

}  // namespace vaultlark
