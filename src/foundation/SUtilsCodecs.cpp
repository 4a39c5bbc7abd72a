// Encodings, compression and checksums.
#define ZLIB_CONST

#include <fmt/core.h>
#include <nettle/base64.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "foundation/Ascii.h"
#include "foundation/MD5.h"
#include "foundation/SUtils.h"

namespace vaultlark {
namespace {

constexpr int kRawDeflateWindowBits = -15;
constexpr int kDeflateMemoryLevel = 8;
constexpr std::size_t kInflateBufferBytes = 1024;
constexpr std::size_t kPercentDigits = 2;

const std::uint8_t* asBytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* asWritableBytes(char* text) {
    return reinterpret_cast<std::uint8_t*>(text);
}

z_stream streamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = asBytes(input);
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

bool isBase64Digit(char byte) {
    return isLetterOrDigit(byte) || byte == '+' || byte == '/';
}

}  // namespace

std::string SUtils::urlEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        encoded += isLetterOrDigit(byte) ? std::string(1, byte)
                                         : fmt::format("%{:02X}", static_cast<std::uint8_t>(byte));
    }
    return encoded;
}

std::string SUtils::urlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, kPercentDigits);
        std::uint8_t value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (value != 0) decoded += static_cast<char>(value);
        i += kPercentDigits;
    }
    return decoded;
}

std::string SUtils::base64Encode(std::string_view bytes) {
    std::string encoded(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(encoded.data(), bytes.size(), asBytes(bytes));
    return encoded;
}

std::string SUtils::base64Decode(std::string_view text) {
    const std::size_t digits = std::ranges::find_if_not(text, isBase64Digit) - text.begin();
    std::string decoded(BASE64_DECODE_LENGTH(digits), '\0');
    std::size_t length = 0;
    base64_decode_ctx context{};
    base64_decode_init(&context);
    base64_decode_update(&context, &length, asWritableBytes(decoded.data()), digits, text.data());
    decoded.resize(length);
    return decoded;
}

std::string SUtils::gzcompress(std::string_view bytes) {
    if (bytes.empty()) return {};
    z_stream stream = streamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawDeflateWindowBits, kDeflateMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    std::string packed(compressBound(bytes.size()), '\0');
    stream.next_out = asWritableBytes(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const bool isComplete = deflate(&stream, Z_FINISH) == Z_STREAM_END && stream.total_in == bytes.size();
    packed.resize(isComplete ? stream.total_out : 0);
    deflateEnd(&stream);
    return packed;
}

std::string SUtils::gzdecompress(std::string_view bytes) {
    z_stream stream = streamOver(bytes);
    if (bytes.empty() || inflateInit2(&stream, kRawDeflateWindowBits) != Z_OK) return {};
    std::string unpacked;
    std::array<char, kInflateBufferBytes> buffer{};
    for (int status = Z_OK; status == Z_OK;) {
        stream.next_out = asWritableBytes(buffer.data());
        stream.avail_out = buffer.size();
        status = inflate(&stream, Z_SYNC_FLUSH);
        unpacked.append(buffer.data(), buffer.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return unpacked;
}

std::string SUtils::md5(std::string_view bytes, bool upperCase) {
    return vaultlark::md5(bytes, upperCase);
}

std::string SUtils::crc32(std::string_view bytes) {
    return std::to_string(crc32_z(0, asBytes(bytes), bytes.size()));
}

}  // namespace vaultlark
