// The locks whose presses move things and take time. They ignore presses while the room's input is locked,
// and start afresh each time they are shown.
#pragma once

#include "engine/locks/CodePanel.h"

namespace vaultlark {

// "seq": the input is the order in which the buttons were pressed.
class SequencePanel : public CodePanel {
public:
    explicit SequencePanel(PanelSite site) : CodePanel(std::move(site), Mirror::Own) {}

private:
    std::string setUp() override;
    void onWrongConfirmation() override { setInput(""); }
    void onCodeSeqButtonTouched(const Key& key);
    void appendCodeSeqStep(const Key& key);
    void startOver();
    void onCodeSeqFailAnimEnded();
};

// "replace": two tiles at a time change places.
class SwapPanel : public CodePanel {
public:
    explicit SwapPanel(PanelSite site) : CodePanel(std::move(site), Mirror::Main) {}

private:
    std::string setUp() override;
    void onCodeSwapButtonTouched(const Key& key);
    void swap(Widget& first, Widget& second);
    void onCodeSwapEnded(Widget& lastTile);

    // The tile that was picked first.
    Widget* onSelectButton_ = nullptr;
};

// "clocking": each button steps a dial, which may move, turn, scale or fade a node of the scene.
class ClockPanel : public CodePanel {
public:
    explicit ClockPanel(PanelSite site) : CodePanel(std::move(site), Mirror::Main) {}

private:
    std::string setUp() override;
    void onCodeClockButtonTouched(const Key& key);
};

}  // namespace vaultlark
