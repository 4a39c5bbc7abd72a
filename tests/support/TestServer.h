// A real web server on the loopback address, for as long as the object lives. Names that it has not been told
// about get status 404. Link `server_support`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vaultlark {

class TestServer {
public:
    enum class Scheme { Https, Http };

    explicit TestServer(Scheme scheme = Scheme::Https);
    ~TestServer();

    // Names have no leading slash. The address of the server itself ends in one.
    std::string url(std::string_view name = {}) const;
    // What a client must trust, for `ContextOptions::certificateFile`. It is made for this server alone.
    std::string certificateFile() const;

    // Each replaces the name's earlier answer.
    void serve(const std::string& name, std::string body);
    // Announces the whole body, sends half of it and hangs up.
    void serveCut(const std::string& name, std::string body);
    // Sends half of the body, and the rest after `release`.
    void serveHeld(const std::string& name, std::string body);
    // Never answers.
    void stall(const std::string& name);
    void redirect(const std::string& name, std::string toUrl);

    // Lets all held answers go on, later ones too.
    void release();
    // The names asked for, oldest first.
    std::vector<std::string> requests() const;

private:
    class Site;
    std::unique_ptr<Site> site_;
};

}  // namespace vaultlark
