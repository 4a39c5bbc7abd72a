// The cipher and the digests that the Java shell computes. Each gives the empty text without a shell.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace vaultlark {

// The data is padded with zero bytes to whole blocks. What the mode means is up to the shell.
std::string des(bool mode, std::string_view data, std::string_view key);
std::string sha1(std::string_view text);
std::string sha256(std::string_view text);

// How the shell delivers the output of `des`, in any number of portions, from any thread.
void appendDesResult(std::string_view bytes);

}  // namespace vaultlark
