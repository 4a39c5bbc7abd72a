// The SQLite file behind the settings store: one table of texts, in WAL mode and fully synced. The running
// game holds it alone, from its first use to the end, and keeps the index of its log in its own memory.
#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct sqlite3;

namespace vaultlark {

class SettingsDatabase {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    // `Failed` may pass (a full disk); so may `Busy`, a lock that another program holds. `Damaged` won't.
    // `Replaced`: the file that was open is no longer at the path, which holds another file or none.
    enum class Outcome { Done, Failed, Busy, Damaged, Replaced };

    explicit SettingsDatabase(std::string path);

    // A missing file has no values.
    Outcome read(Values& values);
    // What rows of a damaged file can still be read, without writing anything; false when none could.
    bool salvage(Values& values);
    // Writes the values of those keys, all or none. With no keys, checks that the file is still the one
    // that was written, and sound.
    Outcome write(const Values& values, const std::set<std::string>& keys);
    // For a file that may lack earlier saves: the table is left holding these values and no others.
    Outcome writeAll(const Values& values);
    // Whether the file that was open is still there and sound. Makes no file.
    Outcome check();
    // Renames the file to a name that is still free; the next write starts a new one.
    bool keepAside();
    // The file and the reason of the last outcome that was not `Done`.
    const std::string& fault() const { return fault_; }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };
    struct Identity {
        dev_t device;
        ino_t inode;
    };

    static std::optional<Identity> identityOf(const std::string& path);
    static bool hasMoved(const std::string& path, const Identity& opened);

    // These give SQLite result codes.
    int connect(const std::string& name, int flags);
    int openForWriting();
    int connectToSnapshot();
    int execute(const char* sql);
    int count(const char* sql, int& number);
    std::string text(const char* sql);
    std::string shapeFaults();
    int makeOwnShape();
    bool hasRowid();
    int readRows(Values& values);
    int checkOnDisk();
    int writeRows(const Values& values, const std::set<std::string>* keys);

    Outcome store(const Values& values, const std::set<std::string>* keys);
    bool isStillAtPath() const;
    Outcome leaveReplacedFile();
    Outcome conclude(int code);
    void abandonConnection();

    std::string path_;
    std::unique_ptr<sqlite3, Closer> connection_;
    // Those of the open file, and of its log once something has been written into it.
    std::optional<Identity> file_;
    std::optional<Identity> log_;
    std::string fault_;
};

}  // namespace vaultlark
