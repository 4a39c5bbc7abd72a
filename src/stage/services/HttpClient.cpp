/*
 * Performs a GET as a chain of `Exchange` objects, one for each address in a row of redirects.
 * `httpGet` checks every address before it connects, and curl isn't told to follow redirects by
 * itself, so no hop escapes that check. Within an exchange, `run` drives curl on the calling
 * thread, and `onBytes` passes the body of a 200 answer to the request's receiver. A stop request,
 * a stall or a receiver that returns false ends the transfer early.
 */
#include "stage/services/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>

namespace vaultlark {
namespace {

using Clock = std::chrono::steady_clock;

// Ten redirects allow eleven requests, as the first one isn't a redirect.
constexpr int kMaxRedirects = 10;
constexpr long kStatusOk = 200;
// The longest sleep between two looks at the stall limit.
constexpr int kPollMilliseconds = 100;

template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

// The parts of a URL that decide whether it may be fetched. Both are empty when it is malformed.
struct Address {
    std::string scheme;
    std::string host;

    bool isSecure() const { return scheme == "https"; }
    bool isLoopback() const {
        in_addr number{};
        if (inet_pton(AF_INET, host.c_str(), &number) != 1) return host == "localhost" || host == "[::1]";
        return ntohl(number.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
};

Address addressOf(const std::string& url) {
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, 0);
        // The text belongs to curl and must go back through `curl_free`; the return below copies
        // it first.
        const Handle<char, curl_free> owned(text);
        return std::string(text ? text : "");
    };
    return {part(CURLUPART_SCHEME), part(CURLUPART_HOST)};
}

// One request and its answer.
class Exchange {
public:
    // The request is kept by reference and must outlive the exchange. Curl also holds the
    // addresses of this object and its error buffer, which is why it can't be copied.
    Exchange(const HttpRequest& request, const std::string& url, const Address& address) : request_(request) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_USERAGENT, "Vaultlark");
        set(CURLOPT_ERRORBUFFER, errorText_.data());
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        // Cancelling must not wait for a name server.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Exchange::onBytes);
        set(CURLOPT_WRITEDATA, this);
        // Keeps requests to this machine from being sent through a proxy that the environment
        // names.
        if (address.isLoopback()) set(CURLOPT_NOPROXY, "*");
        if (!request.certificateFile.empty()) {
            set(CURLOPT_CAINFO, request.certificateFile.c_str());
            set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        curl_multi_add_handle(multi_.get(), easy_.get());
    }

    // The easy handle has to leave the multi handle before either is cleaned up.
    ~Exchange() { curl_multi_remove_handle(multi_.get(), easy_.get()); }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // Returns why it failed, if it did.
    std::optional<std::string> run(const std::stop_token& stop) {
        // Runs on the thread that asks for the stop and ends a poll in progress, so cancelling
        // needn't wait out the interval.
        const std::stop_callback wakeUp(stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            int count = 0;
            if (const CURLMcode code = curl_multi_perform(multi_.get(), &count))
                return curl_multi_strerror(code);
            // There is only one transfer, so the first message found is its end.
            if (const CURLMsg* end = curl_multi_info_read(multi_.get(), &count))
                return faultOf(end->data.result);
            // Counted from the making of the exchange until the first bytes arrive, so connecting
            // falls under the limit too, and each redirect starts afresh.
            const std::chrono::duration<double> silence = Clock::now() - lastArrival_;
            if (silence.count() > request_.stallSeconds) return "the server has stalled";
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return "cancelled";
    }

    long status() const { return info<long>(CURLINFO_RESPONSE_CODE); }
    // None when the answer is no redirect.
    const char* redirectUrl() const { return info<char*>(CURLINFO_REDIRECT_URL); }

private:
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    template <class T>
    T info(CURLINFO which) const {
        // `T` must be the exact type that curl writes for `which`, since curl gets only an untyped
        // pointer.
        T value{};
        curl_easy_getinfo(easy_.get(), which, &value);
        return value;
    }

    // The body of a redirect is dropped, and doesn't count as a sign of life.
    static std::size_t onBytes(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        if (exchange.status() != kStatusOk) return count;
        // Curl gives -1 for an unknown length, which the receiver gets as 0.
        const auto expected = exchange.info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // Returning fewer bytes than were given makes curl fail the transfer. That is how a
        // receiver's false reaches `run`.
        if (!exchange.request_.receive({bytes, count}, std::max<curl_off_t>(expected, 0))) return 0;
        // Taken after the receiver returns, so the time it spends on the bytes isn't held against
        // the server.
        exchange.lastArrival_ = Clock::now();
        return count;
    }

    std::optional<std::string> faultOf(CURLcode code) const {
        if (code == CURLE_OK) return std::nullopt;
        return errorText_[0] != '\0' ? errorText_.data() : curl_easy_strerror(code);
    }

    const HttpRequest& request_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    Handle<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    Clock::time_point lastArrival_ = Clock::now();
};

bool isFetchable(const Address& address) {
    return address.isSecure() || (address.scheme == "http" && address.isLoopback());
}

}  // namespace

bool mayFetchFrom(const std::string& url) {
    return isFetchable(addressOf(url));
}

std::string asPathSegment(std::string_view text) {
    // A length of 0 would make curl measure the text up to a zero byte.
    if (text.empty()) return {};
    const Handle<char, curl_free> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

std::optional<std::string> httpGet(const HttpRequest& request, const std::stop_token& stop) {
    // Initialized once, even when several threads make their first request together. A failure is
    // remembered and returned to every later call.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) return curl_easy_strerror(started);

    std::string url = request.url;
    bool wasSecure = false;
    for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
        const Address address = addressOf(url);
        // Once a hop was HTTPS, even plain HTTP to this machine is refused, though it would be
        // allowed as a first address. Going from local HTTP up to HTTPS is fine.
        if (wasSecure && !address.isSecure()) return "a redirect leads away from HTTPS";
        if (!isFetchable(address)) return "not an HTTPS address";
        wasSecure = address.isSecure();

        Exchange exchange(request, url, address);
        if (auto fault = exchange.run(stop)) return fault;
        if (exchange.status() == kStatusOk) return std::nullopt;
        if (!exchange.redirectUrl())
            return fmt::format("the server answered with status {}", exchange.status());
        // Copied while the exchange still lives, because the pointer refers to memory of its curl
        // handle.
        url = exchange.redirectUrl();
    }
    return "too many redirects";
}

}  // namespace vaultlark
