// Scrambling and signing under the two keys of the settings.
#include <fmt/core.h>

#include "bridge/ShellCiphers.h"
#include "foundation/SUtils.h"
#include "foundation/Scrambler.h"
#include "stage/services/SettingsStore.h"

namespace vaultlark {
namespace {

constexpr int kDefaultSaveDataKey = 0x5C3A71E9;
constexpr std::string_view kDefaultSignatureKey = "6f1d0b84c27e49a3b5d8e20c917fa643";

std::uint32_t saveDataKey() {
    return store().getInt(kSaveDataKeySetting, kDefaultSaveDataKey);
}

std::string keyedDigest(std::string_view prefix) {
    return sha256(
        fmt::format("{}:{}", prefix, store().getString(kSignatureKeySetting, kDefaultSignatureKey)));
}

}  // namespace

std::string SUtils::saveDataEncode(const std::string& text) {
    return CRYPT_arr_fun[0](text, saveDataKey());
}

std::string SUtils::saveDataDecode(const std::string& scrambled) {
    return CRYPT_arr_fun[1](scrambled, saveDataKey());
}

std::string SUtils::qvDecode(std::string_view bytes) {
    const std::string keyStream = keyedDigest("");
    if (keyStream.empty()) return {};
    std::string decoded(bytes);
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        decoded[i] = static_cast<char>(decoded[i] ^ keyStream[i % keyStream.size()]);
    }
    return decoded;
}

std::string SUtils::qvDecode(const char* bytes, int length) {
    return bytes && length > 0 ? qvDecode(std::string_view(bytes, length)) : std::string();
}

std::string SUtils::encodeHeader(std::string_view first, std::string_view second) {
    return keyedDigest(fmt::format("{}:{}", first, second));
}

std::string SUtils::encodFullADSignature(std::string_view first, std::string_view second) {
    return encodeHeader(first, second);
}

}  // namespace vaultlark
