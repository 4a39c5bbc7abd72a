// The fixture of the bridge's tests: a stage inside a real Java virtual machine that checks every JNI call.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "support/OnStage.h"

namespace vaultlark {

constexpr const char* kTestShellClass = "testshell/Shell";

class ShellTest : public OnStage {
protected:
    void SetUp() override;
    // Fails the test on a warning of the JNI checks, an unexpected fault or a leaked reference.
    void TearDown() override;

    // What the shell has been asked since the last call, such as "shareByEmail(a|b)hideNativeAD()".
    static std::string takeCalls();
    // Has the shell call a native method on a thread of its own, and waits for that.
    static void report(std::string_view event, int first = 0, int second = 0);
};

}  // namespace vaultlark
