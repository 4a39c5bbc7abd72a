// The MD5 digest (RFC 1321), fed at once or in portions.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vaultlark {

class MD5 {
public:
    MD5();
    // Digests the whole text and finalizes.
    explicit MD5(std::string_view bytes);
    ~MD5();

    // Neither has any effect once the digest is finalized.
    void update(std::string_view bytes);
    MD5& finalize();
    // Empty until the digest is finalized.
    std::string hexdigest(bool upperCase = false) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

std::string md5(std::string_view bytes, bool upperCase = false);

}  // namespace vaultlark
