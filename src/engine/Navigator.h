// The ways out of a room. The scenes they lead to are the lobby's, so the lobby fills this in.
#pragma once

#include <string>
#include <string_view>

namespace vaultlark {

// The room that the confirmed way home leads to until it is cleared.
inline constexpr std::string_view kFeaturedRoomName = "Nimbrel2023";

class Navigator {
public:
    virtual ~Navigator() = default;

    // Each replaces the running scene.
    virtual void openLoadingScene(const std::string& displayName, const std::string& iconName) = 0;
    virtual void openTitleScene(const std::string& roomName, const std::string& displayName,
                                const std::string& iconName) = 0;
    virtual void openFeaturedRoom() = 0;
};

// The navigator is not owned: take it back, by setting none, before it goes.
void setNavigator(Navigator* navigator);
// Until one is set, every way out only logs that it leads nowhere.
Navigator& navigator();

}  // namespace vaultlark
