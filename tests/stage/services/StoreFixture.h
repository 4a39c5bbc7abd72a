// A context on fresh folders whose store is played, restarted, attacked and read back as another program
// would.
#pragma once

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "ServicesFixture.h"
#include "stage/services/SettingsDatabase.h"
#include "stage/services/SettingsStore.h"

namespace vaultlark {

// While it lives, no file can grow beyond that size.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit none{room, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*handler_)(int);
    rlimit limit_{};
};

// A line that names the file itself, and not only another whose name begins with its name.
inline testing::Matcher<const std::string&> naming(const std::string& file) {
    return testing::Truly([file](const std::string& line) {
        for (auto at = line.find(file); at != std::string::npos; at = line.find(file, at + 1)) {
            if (at + file.size() == line.size() || line[at + file.size()] != '-') return true;
        }
        return false;
    });
}

class StoreFixture : public ServicesFixture {
protected:
    using Values = SettingsDatabase::Values;

    std::string path() const { return writable.path("settings.db"); }
    int onDisk(std::string_view key) const { return savedIn(path(), key); }
    // As the file holds it, read without taking it from the game.
    static Values savedIn(const std::string& file) {
        Values saved;
        EXPECT_EQ(SettingsDatabase(file).read(saved), SettingsDatabase::Outcome::Done) << file;
        return saved;
    }
    static int savedIn(const std::string& file, std::string_view key) {
        const Values saved = savedIn(file);
        const auto value = saved.find(key);
        return value == saved.end() ? -1 : std::stoi(value->second);
    }

    // A store of the game's shape with those rows, as another copy of the game left it, and what else the SQL
    // adds.
    static void makeStore(const std::string& file, const Values& rows, const std::string& more = {}) {
        std::string sql = "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;";
        for (const auto& [key, value] : rows)
            sql += fmt::format("INSERT INTO settings VALUES ('{}', '{}');", key, value);
        queryIn(file, sql + more);
    }

    // The last value of the answer. While the game holds the file, it can only be read past the lock.
    std::string query(const std::string& sql) const { return queryIn(path(), sql); }
    static std::string queryIn(const std::string& file, const std::string& sql) {
        std::string answer;
        int code = execute(file, sql, answer);
        if (code == SQLITE_BUSY) code = execute("file:" + file + "?vfs=unix-none&mode=ro", sql, answer, true);
        EXPECT_EQ(code, SQLITE_OK) << sql;
        return answer;
    }
    static int execute(const std::string& name, const std::string& sql, std::string& answer,
                       bool isPastTheLock = false) {
        sqlite3* connection = nullptr;
        sqlite3_open_v2(name.c_str(), &connection,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
        const auto note = [](void* text, int, char** values, char**) {
            *static_cast<std::string*>(text) = values[0] ? values[0] : "";
            return 0;
        };
        // Read as the game reads a file before it takes it: leaving the files as they are, an empty log too.
        if (isPastTheLock) {
            sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_exec(connection, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
        }
        const int code = sqlite3_exec(connection, sql.c_str(), note, &answer, nullptr);
        sqlite3_close(connection);
        return code;
    }

    // Whether another process holds a lock on the file, as the system sees it: in this one, SQLite's own
    // account of its connections would answer.
    static bool isLockedFromOutside(const std::string& file) {
        const pid_t child = fork();
        if (child == 0) {
            const int descriptor = open(file.c_str(), O_RDONLY);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            const bool isLocked =
                descriptor >= 0 && fcntl(descriptor, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
            _exit(isLocked ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Another program's connection, which takes the file's lock with its first statement.
    static sqlite3* connectTo(const std::string& file) {
        sqlite3* connection = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
        return connection;
    }

    // Saved in one run, and read into the next.
    void startWith(const std::string& folder, std::initializer_list<std::pair<const char*, int>> saved) {
        context.reset();
        options.writablePath = folder;
        messages.clear();
        log.clear();
        restart();
        for (const auto& [key, value] : saved) saveFrame(key, value);
        restart();
    }

    // A game that reads its saves but can't take the file, as on a full disk: here the file is in the older
    // rollback mode, which can't be turned into the log's mode without a write.
    void startUntaken() {
        context.reset();
        const std::string file = options.writablePath + "/settings.db";
        EXPECT_EQ(queryIn(file, "PRAGMA journal_mode = DELETE"), "delete");
        const FullDisk full;
        restart();
    }

    static void saveFrame(std::string_view key, int value) {
        store().setInt(key, value);
        store().flush();
        step();
    }

    // Another copy of the game, which is killed once it has done the work.
    template <class Work>
    pid_t startCopy(Work work) {
        const pid_t child = fork();
        if (child != 0) return child;
        restart();
        work();
        _exit(messages.empty() ? raise(SIGKILL) : 1);
    }

    static void awaitKill(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    }

    // Runs the work in a process of its own, which must end by itself within that time; it is killed if not.
    // Gives the signal that ended it, or none.
    template <class Work>
    static std::optional<int> inAProcessOfItsOwn(Work work, std::chrono::seconds limit) {
        const pid_t child = fork();
        if (child == 0) {
            work();
            _exit(0);
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                ADD_FAILURE() << "still running after " << limit.count() << " s";
                return SIGKILL;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (WIFSIGNALED(status)) return WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        return std::nullopt;
    }

    // As inAProcessOfItsOwn, where the work's own expectations count too: the process ends with their
    // verdict.
    template <class Work>
    static void checkedInAProcessOfItsOwn(Work work, std::chrono::seconds limit) {
        EXPECT_EQ(inAProcessOfItsOwn(
                      [&] {
                          work();
                          _exit(testing::Test::HasFailure() ? 1 : 0);
                      },
                      limit),
                  std::nullopt);
    }

    // The names of the folder's entries.
    static std::set<std::string> namesIn(const std::string& folder) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Every entry of the folder, with the kind and contents of each.
    static std::map<std::string, std::string> everythingIn(const std::string& folder) {
        namespace fs = std::filesystem;
        std::map<std::string, std::string> entries;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const fs::file_status status = fs::symlink_status(entry.path());
            std::string what = "something else";
            if (fs::is_symlink(status)) what = "a link to " + fs::read_symlink(entry.path()).string();
            if (fs::is_regular_file(status)) {
                std::ifstream file(entry.path(), std::ios::binary);
                what.assign(std::istreambuf_iterator<char>(file), {});
            }
            entries[entry.path().filename().string()] = what;
        }
        return entries;
    }
};

}  // namespace vaultlark
