/*
 * Keeps one global pointer to the navigator in use and hands it out as a reference, so callers
 * need no null check. While the pointer is null, a fallback object answers instead and logs a
 * fault for each way out.
 */
#include "engine/Navigator.h"

#include "stage/services/Log.h"

namespace vaultlark {
namespace {

class DeadEnd final : public Navigator {
public:
    void openLoadingScene(const std::string& /*displayName*/, const std::string& /*iconName*/) override {
        complain();
    }
    void openTitleScene(const std::string& /*roomName*/, const std::string& /*displayName*/,
                        const std::string& /*iconName*/) override {
        complain();
    }
    void openFeaturedRoom() override { complain(); }

private:
    static void complain() { logFault("The room can't be left: no navigator is set"); }
};

Navigator* current = nullptr;

}  // namespace

void setNavigator(Navigator* navigator) {
    current = navigator;
}

Navigator& navigator() {
    static DeadEnd deadEnd;
    return current ? *current : deadEnd;
}

}  // namespace vaultlark
