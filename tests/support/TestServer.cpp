/*
 * Runs an HTTP or HTTPS server on the local machine that treats each name as the test chooses: it
 * sends the body whole, cut off or held back, redirects, or stalls. TestServer forwards to Site,
 * which owns the server and the thread it listens on. Handlers run beside the test, so one mutex
 * guards the answers, the list of requests and the two flags. Held and stalled requests sleep on a
 * condition variable until release or the destructor raises a flag.
 */
#include "support/TestServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/TempFolder.h"

namespace vaultlark {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr const char* kCertificateName = "certificate.pem";
constexpr long kValiditySeconds = 24L * 60 * 60;
constexpr int kNotFound = 404;

template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;
using Certificate = Handle<X509, X509_free>;

Certificate selfSignedCertificate(EVP_PKEY* key) {
    Certificate owned(X509_new());
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from a day ago to a day ahead, so the start of the validity doesn't hang on the exact
    // second.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kValiditySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kValiditySeconds);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, name);
    // Clients look for an IP address among the alternative names, so the common name alone
    // wouldn't do.
    const Handle<X509_EXTENSION, X509_EXTENSION_free> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, (std::string("IP:") + kHost).c_str()));
    X509_add_ext(certificate, address.get(), -1);
    X509_set_pubkey(certificate, key);
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate, key, EVP_sha256());
    return owned;
}

std::unique_ptr<httplib::Server> makeSecureServer(const std::string& certificateFile) {
    const Handle<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Certificate certificate = selfSignedCertificate(key.get());
    const Handle<BIO, BIO_free> file(BIO_new_file(certificateFile.c_str(), "w"));
    // Only the certificate goes to the file, for clients to check the server against; the key is
    // not written.
    PEM_write_bio_X509(file.get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

enum class Manner { Missing, Whole, Cut, Held, Stalled, Redirect };

struct Answer {
    Manner manner = Manner::Missing;
    // The body, or where to redirect to.
    std::string text;
};

}  // namespace

class TestServer::Site {
public:
    explicit Site(Scheme scheme)
        : server_(scheme == Scheme::Https ? makeSecureServer(certificateFile())
                                          : std::make_unique<httplib::Server>()) {
        server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // The name is the path without its leading slash, so a request for /a.bin is noted as
            // a.bin.
            respond(noteRequest(request.path.substr(1)), response);
        });
        // By default the port may be shared, and tests that run side by side would get each other's requests.
        server_->set_socket_options([](socket_t) {});
        const int port = server_->bind_to_any_port(kHost);
        if (port < 0) throw std::runtime_error("the test server can't listen");
        url_ = std::string(scheme == Scheme::Https ? "https://" : "http://") + kHost + ':' +
               std::to_string(port) + '/';
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // A server that is not running yet would miss being stopped.
        while (!server_->is_running()) std::this_thread::yield();
    }

    ~Site() {
        // Wakes the waiting handlers first. Listening ends only when the handlers have, so a
        // stalled request would otherwise block the join for good.
        raise(closing_);
        server_->stop();
        thread_.join();
    }

    const std::string& url() const { return url_; }
    std::string certificateFile() const { return folder_.path(kCertificateName); }
    // The flag is not lowered again, so held answers requested after this go out without a wait.
    void release() { raise(released_); }

    void setAnswer(const std::string& name, Answer answer) {
        const std::scoped_lock lock(mutex_);
        answers_[name] = std::move(answer);
    }

    std::vector<std::string> requests() {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    Answer noteRequest(const std::string& name) {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(name);
        // A name without an answer gets a default entry, which is Missing. Returning a copy lets
        // the answer be sent without the lock, so a waiting request doesn't block the others.
        return answers_[name];
    }

    void respond(const Answer& answer, httplib::Response& response) {
        switch (answer.manner) {
            // Sleeps until the server closes and then falls through to a 404.
            case Manner::Stalled: waitFor(closing_); [[fallthrough]];
            case Manner::Missing: response.status = kNotFound; return;
            case Manner::Redirect: return response.set_redirect(answer.text);
            case Manner::Whole: return response.set_content(answer.text, kContentType);
            case Manner::Cut:
            case Manner::Held: return sendInHalves(answer, response);
        }
    }

    void sendInHalves(const Answer& answer, httplib::Response& response) {
        // Captures the answer by value, as the server calls this after respond has returned.
        const auto send = [this, answer](std::size_t /*offset*/, std::size_t length,
                                         httplib::DataSink& sink) {
            const std::size_t half = length / 2;
            sink.write(answer.text.data(), half);
            // The full length has been announced by now, so false breaks the transfer off. Of five
            // bytes, a cut answer sends two; a held one sends the other three after the release.
            if (answer.manner == Manner::Cut || !waitFor(released_)) return false;
            return sink.write(answer.text.data() + half, length - half);
        };
        response.set_content_provider(answer.text.size(), kContentType, send);
    }

    void raise(bool& flag) {
        // The flag changes under the lock, or a handler between its check and its sleep could miss
        // the wake-up.
        const std::scoped_lock lock(mutex_);
        flag = true;
        changed_.notify_all();
    }

    // False when the server closes first.
    bool waitFor(const bool& flag) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return flag || closing_; });
        return flag;
    }

    // Declared before server_, whose initializer already needs the folder for the certificate's
    // path.
    TempFolder folder_;
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> requests_;
    bool released_ = false;
    bool closing_ = false;
};

TestServer::TestServer(Scheme scheme) : site_(std::make_unique<Site>(scheme)) {}

// Defaulted here, where Site is complete, as the unique_ptr needs that to delete it.
TestServer::~TestServer() = default;

std::string TestServer::url(std::string_view name) const {
    return site_->url() + std::string(name);
}

std::string TestServer::certificateFile() const {
    return site_->certificateFile();
}

void TestServer::serve(const std::string& name, std::string body) {
    site_->setAnswer(name, {Manner::Whole, std::move(body)});
}

void TestServer::serveCut(const std::string& name, std::string body) {
    site_->setAnswer(name, {Manner::Cut, std::move(body)});
}

void TestServer::serveHeld(const std::string& name, std::string body) {
    site_->setAnswer(name, {Manner::Held, std::move(body)});
}

void TestServer::stall(const std::string& name) {
    site_->setAnswer(name, {Manner::Stalled, {}});
}

void TestServer::redirect(const std::string& name, std::string toUrl) {
    site_->setAnswer(name, {Manner::Redirect, std::move(toUrl)});
}

void TestServer::release() {
    site_->release();
}

std::vector<std::string> TestServer::requests() const {
    return site_->requests();
}

}  // namespace vaultlark
