/*
 * Shows a room's name, icon and progress while the player waits. build loads the layout and finds
 * the nodes that showProgress and hideProgress work on, so it has to run before them; init puts
 * nothing on the screen and only keeps it on.
 */
#include "lobby/WaitingScreen.h"

#include "engine/MainScene.h"
#include "engine/Windows.h"
#include "stage/services/Device.h"
#include "stage/widgets/GlyphText.h"

namespace vaultlark {
namespace {

constexpr float kBarHeight = 16;

}  // namespace

WaitingScreen::WaitingScreen(std::string displayName, std::string iconName)
    : displayName_(std::move(displayName)), iconName_(std::move(iconName)) {}

bool WaitingScreen::init() {
    keepScreenOn();
    return true;
}

void WaitingScreen::build(const FixedText& line) {
    Node* root = addSceneFile(*this, "lobby_downloading");
    if (!iconName_.empty()) {
        setPicture(root, "top_backgroud", iconName_);
        setPicture(root, "icon_dlgame", iconName_);
    }
    setText(root, "loading_text_name", displayName_);
    setText(root, "loading_text_info", byLanguage(line));

    bar_ = find(root, "dl_loading_bar");
    track_ = find(root, "dl_loading_bg");
    percentage_ = find<GlyphText>(root, "dl_loading_text");
    showProgress(0, "0%");

    animation_ = find(root, "game_download_bar");
    if (animation_) MainScene::loopTimeline(animation_, "game_download_bar");
    showNativeAdIn(root, "ad");
}

void WaitingScreen::showProgress(float ratio, std::string text) {
    if (percentage_) percentage_->setText(std::move(text));
    // The ratio is a share of the track's width and isn't limited here: 0.5 on a track 400 wide
    // gives 200. The text comes separately, so the caller keeps the two in step.
    if (bar_ && track_) bar_->setContentSize({ratio * track_->contentSize().width, kBarHeight});
}

void WaitingScreen::hideProgress() {
    hide(bar_);
    hide(track_);
    hide(percentage_);
    hide(animation_);
}

}  // namespace vaultlark
