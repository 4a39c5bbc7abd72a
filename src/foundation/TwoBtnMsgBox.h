// A confirmation pop-up with an OK and a cancel button, which grows to fit its message.
// The caller adds it to a node; a tap on either button runs that button's action and removes the box.
#pragma once

#include <string>

#include "stage/widgets/Widget.h"

namespace vaultlark {

class TwoBtnMsgBox : public Layer {
public:
    // Either action may be empty. No box, and a log line, when its scene file is missing or incomplete.
    static TwoBtnMsgBox* create(std::string message, const Callback& onOk, const Callback& onCancel);
    TwoBtnMsgBox(std::string message, Callback onOk, Callback onCancel);

    bool init() override;

private:
    void clickButton(const Widget& sender, const Touch& touch);

    std::string message_;
    Callback onOk_;
    Callback onCancel_;
    const Widget* okButton_ = nullptr;
};

}  // namespace vaultlark
