// Calls into the Java virtual machine that hosts the game. On the desktop there is none, and every lookup
// fails.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace vaultlark {

// None ends all calls into Java.
void setJavaVm(JavaVM* vm);

// Null gives the empty text.
std::string fromJavaString(JNIEnv& env, jstring text);
std::string fromJavaBytes(JNIEnv& env, jbyteArray bytes);

// An argument that Java receives as a byte[] rather than as a String.
struct JavaBytes {
    std::string_view bytes;
};

// A static method, looked up for use on the current thread. It is false when there is no such method, and a
// call then does nothing and gives 0 or the empty text. So does a method that throws, which is logged.
// Arguments are ints, UTF-8 texts and `JavaBytes`. All local references go with the object.
class JavaMethod {
public:
    JavaMethod(const char* classPath, const char* name, const char* signature);
    ~JavaMethod();
    JavaMethod(const JavaMethod&) = delete;
    JavaMethod& operator=(const JavaMethod&) = delete;

    explicit operator bool() const { return method_ != nullptr; }

    template <class... Args>
    void call(const Args&... args) const {
        invoke(&JNIEnv::CallStaticVoidMethodA, args...);
    }

    template <class... Args>
    int callForInt(const Args&... args) const {
        return invoke(&JNIEnv::CallStaticIntMethodA, args...);
    }

    template <class... Args>
    std::string callForText(const Args&... args) const {
        auto* const text = static_cast<jstring>(invoke(&JNIEnv::CallStaticObjectMethodA, args...));
        return text ? fromJavaString(*env_, text) : std::string();
    }

private:
    template <class Result, class... Args>
    Result invoke(Result (JNIEnv::*function)(jclass, jmethodID, const jvalue*), const Args&... args) const {
        if (!method_) return Result();
        const jvalue values[] = {toJava(args)..., jvalue{}};
        if constexpr (std::is_void_v<Result>) {
            (env_->*function)(class_, method_, values);
            reportException();
        } else {
            const Result result = (env_->*function)(class_, method_, values);
            return reportException() ? Result() : result;
        }
    }

    jvalue toJava(int number) const;
    jvalue toJava(std::string_view text) const;
    jvalue toJava(JavaBytes bytes) const;
    bool reportException() const;

    std::string name_;
    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
};

}  // namespace vaultlark
