// The application: chooses the design size, opens the first scene, and is every room's way out.
#pragma once

#include <string>

#include "engine/Navigator.h"
#include "stage/scene/Director.h"
#include "stage/services/StoreNotices.h"

namespace vaultlark {

struct LaunchOptions {
    // A room to launch in place of the lobby.
    std::string room = {};
    std::string contentUrl = {};
};

// What a start on a folder that something else locks, such as a backup tool, or a game that can't be told
// apart, tells the player before it ends (one that another running game holds says `kAlreadyRunning`).
extern const FixedNotice kFolderInUse;
// And one on a folder that no start can guard, for what keeps it from its lock file (`InstanceLock::fault`).
FixedNotice folderUnguarded(int lockFileFault);

class AppEntry final : public Application, private Navigator {
public:
    explicit AppEntry(LaunchOptions options = {});
    ~AppEntry() override;
    AppEntry(const AppEntry&) = delete;
    AppEntry& operator=(const AppEntry&) = delete;

    SurfaceAttributes surfaceAttributes() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

private:
    void openLoadingScene(const std::string& displayName, const std::string& iconName) override;
    void openTitleScene(const std::string& roomName, const std::string& displayName,
                        const std::string& iconName) override;
    void openFeaturedRoom() override;

    LaunchOptions options_;
};

}  // namespace vaultlark
