#include "stage/scene/Ref.h"

#include <vector>

namespace vaultlark {
namespace {

std::vector<RefPtr<RefCounted>>& pool() {
    static std::vector<RefPtr<RefCounted>> objects;
    return objects;
}

}  // namespace

void RefCounted::release() {
    if (--references_ > 0) return;
    if (alive_) *alive_ = false;
    // A handle that a destructor takes and drops must not delete the object a second time.
    references_ = 1;
    delete this;
}

const std::shared_ptr<bool>& RefCounted::aliveFlag() {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

void autorelease(RefCounted* object) {
    pool().emplace_back(object);
}

void drainAutoreleasePool() {
    // Destructors may autorelease more.
    while (!pool().empty()) std::exchange(pool(), {});
}

}  // namespace vaultlark
