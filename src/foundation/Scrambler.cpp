#include "foundation/Scrambler.h"

#include <zlib.h>

#include <random>

#include "stage/services/Device.h"

namespace vaultlark {
namespace {

constexpr std::size_t kWordBytes = 4;
constexpr std::size_t kFewestWords = 3;
constexpr std::uint32_t kSeedLimit = 65535;

std::uint32_t wordAt(const std::string& bytes, std::size_t index) {
    std::uint32_t word = 0;
    for (std::size_t i = kWordBytes; i-- > 0;)
        word = word << 8 | static_cast<std::uint8_t>(bytes[index * kWordBytes + i]);
    return word;
}

void appendWord(std::string& bytes, std::uint32_t word) {
    for (std::size_t i = 0; i < kWordBytes; ++i, word >>= 8) bytes += static_cast<char>(word);
}

std::uint32_t checkWord(const std::string& padded) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(padded.data()), padded.size());
}

// From a generator of its own, so that scrambling leaves the game's random numbers alone.
std::uint32_t seedOfThisSecond() {
    return std::minstd_rand(static_cast<std::uint64_t>(wallClockSeconds()))() % kSeedLimit;
}

}  // namespace

std::string qvencrypt(const std::string& text, std::uint32_t key) {
    if (text.empty()) return {};
    const std::size_t words = (text.size() + kWordBytes - 1) / kWordBytes;
    std::string padded = text;
    padded.resize(words * kWordBytes);

    std::string scrambled;
    std::uint32_t chain = seedOfThisSecond();
    appendWord(scrambled, chain ^ key);
    for (std::size_t i = 0; i < words; ++i) {
        chain ^= key ^ wordAt(padded, i);
        appendWord(scrambled, chain);
    }
    appendWord(scrambled, checkWord(padded));
    return scrambled;
}

std::string qvdencrypt(const std::string& scrambled, std::uint32_t key) {
    const std::size_t words = scrambled.size() / kWordBytes;
    if (words < kFewestWords) return {};

    std::string padded;
    std::uint32_t chain = wordAt(scrambled, 0) ^ key;
    for (std::size_t i = 1; i < words - 1; ++i) {
        appendWord(padded, key ^ wordAt(scrambled, i) ^ chain);
        chain = wordAt(scrambled, i);
    }
    if (wordAt(scrambled, words - 1) != checkWord(padded)) return {};
    return padded.substr(0, padded.find('\0'));
}

}  // namespace vaultlark
