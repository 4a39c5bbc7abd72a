#include "bridge/AdCallbackRecord.h"

#include <utility>

namespace vaultlark {
namespace {

// Taken out first: the callback may ask for another ad, which refills the slot.
void runOnce(std::function<void()>& slot) {
    if (const auto callback = std::exchange(slot, nullptr)) callback();
}

}  // namespace

AdCallbackRecord& AdCallbackRecord::shared() {
    // Never destroyed, since the shell's thread may report while the process exits.
    static auto* const record = new AdCallbackRecord;
    return *record;
}

void runVideoAdCallback() {
    runOnce(AdCallbackRecord::shared().videoAdCallback);
}

void runScreenAdCallback() {
    runOnce(AdCallbackRecord::shared().screenAdCallback);
}

}  // namespace vaultlark
