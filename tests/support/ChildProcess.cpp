/*
 * Starts a program with its standard output on a pipe, reads that pipe byte by byte, and reaps the
 * program once. An id of 0 means that there is nothing left to signal or wait for.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace vaultlark {

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("can't make a pipe");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy; were this one left open, reading would never meet the end of the
    // output.
    close(ends[1]);
    output_ = ends[0];
    if (error == 0) return;
    // Closed by hand, since no destructor runs for an object whose constructor throws.
    close(output_);
    throw std::runtime_error("can't run " + command[0]);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : id_(std::exchange(other.id_, 0)), output_(std::exchange(other.output_, -1)) {}

ChildProcess::~ChildProcess() {
    stop(SIGTERM);
    if (output_ >= 0) close(output_);
}

std::string ChildProcess::readLine() const {
    return readUntil('\n');
}

std::string ChildProcess::readAll() const {
    return readUntil('\0');
}

std::string ChildProcess::readUntil(char end) const {
    constexpr int kPatienceMilliseconds = 60000;
    pollfd waiting{output_, POLLIN, 0};
    std::string line;
    char next = 0;
    // The patience begins anew with each byte, so it limits a silence and not the whole reading.
    while (poll(&waiting, 1, kPatienceMilliseconds) > 0 && read(output_, &next, 1) == 1 && next != end) {
        line += next;
    }
    return line;
}

int ChildProcess::wait() {
    int status = 0;
    // The id is cleared before the wait, so a later stop can't signal another process that was
    // given the same number.
    if (id_ == 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::stop(int signal) {
    if (id_ != 0) kill(id_, signal);
    return wait();
}

}  // namespace vaultlark
