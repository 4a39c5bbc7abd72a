// The pause of three seconds on every way back to the lobby.
#pragma once

#include "lobby/WaitingScreen.h"

namespace vaultlark {

class LoadingScene final : public WaitingScreen {
public:
    static Scene* createScene(const std::string& displayName, const std::string& iconName);

    LoadingScene(std::string displayName, std::string iconName);

private:
    void onEnter() override;
};

}  // namespace vaultlark
