#include "foundation/MD5.h"

#include <fmt/format.h>
#include <nettle/md5.h>

#include <array>
#include <cstdint>

namespace vaultlark {

struct MD5::State {
    bool finalized = false;
    md5_ctx context{};
    std::array<std::uint8_t, MD5_DIGEST_SIZE> digest{};
};

MD5::MD5() : state_(std::make_unique<State>()) {
    md5_init(&state_->context);
}

MD5::MD5(std::string_view bytes) : MD5() {
    update(bytes);
    finalize();
}

MD5::~MD5() = default;

void MD5::update(std::string_view bytes) {
    if (state_->finalized || bytes.empty()) return;
    md5_update(&state_->context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
}

MD5& MD5::finalize() {
    if (!state_->finalized) md5_digest(&state_->context, state_->digest.size(), state_->digest.data());
    state_->finalized = true;
    return *this;
}

std::string MD5::hexdigest(bool upperCase) const {
    if (!state_->finalized) return {};
    return fmt::format(fmt::runtime(upperCase ? "{:02X}" : "{:02x}"), fmt::join(state_->digest, ""));
}

std::string md5(std::string_view bytes, bool upperCase) {
    return MD5(bytes).hexdigest(upperCase);
}

}  // namespace vaultlark
