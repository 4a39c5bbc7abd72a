/*
 * Has the Java shell compute a cipher and two digests. The digests are plain return values, but
 * the Java des method returns void: its output comes in through appendDesResult, which gathers the
 * portions in a buffer under a mutex. The C++ des empties that buffer before the call and again
 * after it.
 */
#include "bridge/ShellCiphers.h"

#include <mutex>
#include <utility>

#include "bridge/ShellClasses.h"
#include "stage/services/Java.h"

namespace vaultlark {
namespace {

constexpr std::size_t kDesBlockBytes = 8;
constexpr const char* kDigestSignature = "(Ljava/lang/String;)Ljava/lang/String;";

std::mutex desMutex;
std::string desResult;

std::string takeDesResult() {
    const std::lock_guard lock(desMutex);
    return std::exchange(desResult, {});
}

}  // namespace

std::string des(bool mode, std::string_view data, std::string_view key) {
    std::string padded(data);
    // Rounds up to a multiple of 8: 13 bytes become 16, 16 stay 16, and empty data stays empty.
    padded.resize((data.size() + kDesBlockBytes - 1) / kDesBlockBytes * kDesBlockBytes);
    // Drops what an earlier call delivered too late.
    takeDesResult();
    JavaMethod(kDesShellClass, "des", "(I[BLjava/lang/String;)V").call(mode ? 1 : 0, JavaBytes{padded}, key);
    return takeDesResult();
}

std::string sha1(std::string_view text) {
    return JavaMethod(kShaShellClass, "sha1", kDigestSignature).callForText(text);
}

std::string sha256(std::string_view text) {
    return JavaMethod(kShaShellClass, "sha256", kDigestSignature).callForText(text);
}

void appendDesResult(std::string_view bytes) {
    const std::lock_guard lock(desMutex);
    desResult += bytes;
}

}  // namespace vaultlark
