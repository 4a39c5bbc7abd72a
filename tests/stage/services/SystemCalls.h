// Makes the system answer some of this process's calls as a kill, a sandbox or an odd file system would, from
// the moment it is asked to the end of the process: so a test meets them as the game does, with no stand-in
// for the code under test.
#pragma once

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace vaultlark {

struct CallAnswer {
    // Of an argument of the call, taken as its lower 32 bits.
    struct Condition {
        int argument;
        __u32 value;
        // Whether any of the value's bits must be set; else the argument must be above the value.
        bool isBits = false;
        // Where given, the argument's bits under the mask must be the value's, whatever `isBits` says.
        __u32 mask = 0;
    };

    long call;
    // SECCOMP_RET_KILL_PROCESS, or SECCOMP_RET_ERRNO with an error; with none, the call does nothing and
    // gives 0.
    __u32 action;
    // Then only calls that meet them all are answered so, and the others run.
    std::vector<Condition> when = {};
};

inline void answerFromNowOn(const std::vector<CallAnswer>& answers) {
    constexpr __u32 kCall = offsetof(seccomp_data, nr);
    std::vector<sock_filter> filter;
    const auto lengthOf = [](const CallAnswer::Condition& when) { return when.mask != 0 ? 3 : 2; };
    for (const CallAnswer& answer : answers) {
        int asking = 0;
        for (const CallAnswer::Condition& when : answer.when) asking += lengthOf(when);
        filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kCall));
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(answer.call), 0,
                                  static_cast<__u8>(asking + 1)));
        for (const CallAnswer::Condition& when : answer.when) {
            // One that fails jumps past those after it and the answer, to the next call.
            asking -= lengthOf(when);
            const auto past = static_cast<__u8>(asking + 1);
            filter.push_back(
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                         static_cast<__u32>(offsetof(seccomp_data, args) + sizeof(__u64) * when.argument)));
            if (when.mask != 0) {
                filter.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, when.mask));
                filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, when.value, 0, past));
            } else {
                filter.push_back(
                    BPF_JUMP(BPF_JMP | (when.isBits ? BPF_JSET : BPF_JGT) | BPF_K, when.value, 0, past));
            }
        }
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, answer.action));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        _exit(2);
}

// From here on, the process is killed as it makes the first of these calls.
inline void killAtFirst(std::initializer_list<long> calls) {
    std::vector<CallAnswer> answers;
    for (const long call : calls) answers.push_back({.call = call, .action = SECCOMP_RET_KILL_PROCESS});
    answerFromNowOn(answers);
}

}  // namespace vaultlark
