// Blocking GET requests that verify certificates and never leave HTTPS, except for plain HTTP to this
// machine.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace vaultlark {

struct HttpRequest {
    std::string url;
    // Empty trusts the system's certificates.
    std::string certificateFile;
    double stallSeconds = 0;
    // Gets the body in order, with the length that the server announced or 0. False gives up.
    std::function<bool(std::string_view bytes, std::int64_t expected)> receive;
};

// Whether `httpGet` would ask that address at all: HTTPS anywhere, HTTP to this machine only.
bool mayFetchFrom(const std::string& url);

// The text as one segment of an address's path: every byte but letters, digits and "-._~" percent-encoded.
std::string asPathSegment(std::string_view text);

// Follows redirects. Returns why it failed; none when the whole body has been received.
std::optional<std::string> httpGet(const HttpRequest& request, const std::stop_token& stop);

}  // namespace vaultlark
