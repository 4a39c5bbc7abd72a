// Another program, run for a test and ended with the object.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace vaultlark {

class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return id_; }
    // The next line of its standard output; empty when it has ended, or says nothing for a minute.
    std::string readLine() const;
    // All that it says from now until it ends.
    std::string readAll() const;
    // Both give the exit code, or -1 when a signal ended it.
    int wait();
    int stop(int signal);

private:
    std::string readUntil(char end) const;

    pid_t id_ = 0;
    int output_ = -1;
};

}  // namespace vaultlark
