// Chooses the kind of lock for a panel.
#include "engine/MainScene.h"
#include "engine/locks/MovingPanels.h"
#include "engine/locks/WheelPanels.h"

namespace vaultlark {
namespace {

// An unlisted type, "num" among them, gets the digit lock, whose characters run from '0' to '9'.
CodePanel* makeLock(const std::string& type, const PanelSite& site) {
    if (type == "img") return create<PicturePanel>(site);
    if (type == "imgbtn") return create<PictureSetPanel>(site);
    if (type == "ring") return create<RingPanel>(site);
    if (type == "seq") return create<SequencePanel>(site);
    if (type == "replace") return create<SwapPanel>(site);
    if (type == "clocking") return create<ClockPanel>(site);
    if (type == "char") return create<CharacterPanel>(site, 'A', 'Z');
    return create<CharacterPanel>(site, '0', '9');
}

}  // namespace

void attachCodePanel(const PanelSite& site) {
    site.panel.setTouchEnabled(true);
    // Input left by an earlier lock must not be taken for this one's.
    site.room.setTempPWD("");
    site.room.setTempPWD2("");
    site.room.setTempPWD3("");
    const JsonValue* type = JsonValue::parse(site.panel.customProperty())->objectForKey("pwdtype");
    // The touch callbacks hold the lock as a bare pointer, so its life is tied to the scene node
    // that they belong to.
    site.sceneNode.keep(makeLock(type->as_string(), site));
}

}  // namespace vaultlark
