// A room's title scene: start, or continue and restart, and the way back to the lobby.
#pragma once

#include <string>

#include "stage/scene/Node.h"

namespace vaultlark {

class StartScene final : public Layer {
public:
    static Scene* createScene(const std::string& roomName, const std::string& displayName,
                              const std::string& iconName);

    StartScene(std::string roomName, std::string displayName, std::string iconName);
    bool init() override;

    // Makes the room and replaces the running scene with it; with `reset`, wipes its saved game first.
    void startGame(bool reset);

    Node* getRootNode() const { return root_; }
    const std::string& getIconName() const { return iconName_; }

private:
    void onEnter() override;
    void addHomeButton();
    void onTitleHomeTouched();
    void onStartTouched();
    void onContinueTouched() { startGame(false); }
    void onResetConfirmTouched() { startGame(true); }
    void giveUpOnRoom();
    std::string continueKey() const;

    std::string roomName_;
    std::string displayName_;
    std::string iconName_;
    Node* root_ = nullptr;
};

}  // namespace vaultlark
