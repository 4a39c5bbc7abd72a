#include "ShellTest.h"

#include <array>

#include "stage/services/Java.h"

// The virtual machine never frees its memory, and handles its own segmentation faults.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:handle_segv=0";
}

namespace vaultlark {
namespace {

// A process can only ever start one.
JavaVM* sharedVm() {
    static JavaVM* const vm = [] {
        std::array<std::string, 5> texts{"-Djava.class.path=" SHELL_JAR, "-Xcheck:jni", "-Xint",
                                         "-XX:+UseSerialGC", "-XX:-UsePerfData"};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) options.push_back({text.data(), nullptr});
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(),
                                 JNI_FALSE};
        JavaVM* started = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&started, &env, &arguments) != JNI_OK) return started;
        // Through plain JNI: it is loading the game that tells the stage about the virtual machine.
        auto& java = *static_cast<JNIEnv*>(env);
        jclass shell = java.FindClass(kTestShellClass);
        java.CallStaticVoidMethod(shell, java.GetStaticMethodID(shell, "start", "()V"));
        if (java.ExceptionCheck()) java.ExceptionDescribe();
        return started;
    }();
    return vm;
}

}  // namespace

void ShellTest::SetUp() {
    // The JNI checks print their warnings there.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(sharedVm());
    ASSERT_TRUE(JavaMethod(kTestShellClass, "start", "()V"))
        << "loading the game didn't register the machine";
    takeCalls();
}

void ShellTest::TearDown() {
    setJavaVm(sharedVm());
    EXPECT_EQ(JavaMethod(kTestShellClass, "countHeld", "()I").callForInt(), 0);
    EXPECT_THAT(log.faults(), testing::IsEmpty());
    const std::string printed = testing::internal::GetCapturedStdout();
    std::fputs(printed.c_str(), stdout);
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("WARNING")));
}

std::string ShellTest::takeCalls() {
    return JavaMethod(kTestShellClass, "takeCalls", "()Ljava/lang/String;").callForText();
}

void ShellTest::report(std::string_view event, int first, int second) {
    JavaMethod(kTestShellClass, "report", "(Ljava/lang/String;II)V").call(event, first, second);
}

}  // namespace vaultlark
