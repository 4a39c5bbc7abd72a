// Another program beside the game, in a process of its own, for the tests of the real program.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <string>

namespace vaultlark {

// Another program, which holds what `takeHold` takes until it ends. A process of its own: a lock of this one
// could go as soon as the test read the file, and would be passed on to the games that it starts.
class OtherProgram {
public:
    explicit OtherProgram(const std::function<bool()>& takeHold) {
        std::array<int, 2> ready{};
        EXPECT_EQ(pipe(ready.data()), 0);
        child_ = fork();
        if (child_ == 0) {
            if (write(ready[1], takeHold() ? "y" : "n", 1) == 1) pause();
            _exit(0);
        }
        char answer = 0;
        EXPECT_EQ(read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'y');
        close(ready[0]);
        close(ready[1]);
    }
    ~OtherProgram() {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

private:
    pid_t child_ = 0;
};

// Holds the save file in a write.
class StoreHolder : public OtherProgram {
public:
    explicit StoreHolder(const std::string& file)
        : OtherProgram([&file] {
              sqlite3* other = nullptr;
              return sqlite3_open(file.c_str(), &other) == SQLITE_OK &&
                     sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
          }) {}
};

}  // namespace vaultlark
