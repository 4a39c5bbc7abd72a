// The SQLite file behind the settings store: one table of texts, in WAL mode and fully synced.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;

namespace vaultlark {

class SettingsDatabase {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    // `Failed` may pass (a full disk, a lock held by another copy); `Damaged` won't.
    enum class Outcome { Done, Failed, Damaged };

    explicit SettingsDatabase(std::string path);

    // A missing file has no values.
    Outcome read(Values& values);
    // Writes the values of those keys, all or none.
    Outcome write(const Values& values, const std::set<std::string>& keys);
    // Renames the file to a name that is still free; the next write starts a new one.
    bool keepAside();
    // The file and the reason of the last outcome that was not `Done`.
    const std::string& fault() const { return fault_; }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    // These give SQLite result codes.
    int connect(const std::string& name, int flags);
    int openForWriting();
    int execute(const char* sql);
    int readRows(Values& values);
    int writeRows(const Values& values, const std::set<std::string>& keys);

    Outcome conclude(int code);
    void abandonConnection();

    std::string path_;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::string fault_;
};

}  // namespace vaultlark
