// What the download scene and the loading scene both show: a room's icon and name, a line of text and a
// progress bar.
#pragma once

#include <string>

#include "stage/scene/Node.h"
#include "stage/services/FixedText.h"

namespace vaultlark {

class GlyphText;

class WaitingScreen : public Layer {
public:
    bool init() override;

    // None until the screen has entered the stage.
    Node* getDL_loading_bar() const { return bar_; }
    Node* getDL_loading_bg() const { return track_; }
    GlyphText* getDL_loading_text() const { return percentage_; }

protected:
    WaitingScreen(std::string displayName, std::string iconName);

    const std::string& displayName() const { return displayName_; }
    const std::string& iconName() const { return iconName_; }

    void build(const FixedText& line);
    void showProgress(float ratio, std::string text);
    void hideProgress();

private:
    std::string displayName_;
    std::string iconName_;
    Node* bar_ = nullptr;
    Node* track_ = nullptr;
    GlyphText* percentage_ = nullptr;
    Node* animation_ = nullptr;
};

}  // namespace vaultlark
