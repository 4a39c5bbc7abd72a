/*
 * Finds the current thread's Java environment, attaching the thread if need be, and moves texts
 * and bytes between C++ and Java. A method object opens a frame for local references, looks up its
 * class and static method in it, and closes the frame when destroyed. In between, each call turns
 * its arguments into Java values inside that frame, then clears and logs what the method threw.
 * Everything hangs on the virtual machine set beforehand: without it, lookups fail quietly.
 */
#include "stage/services/Java.h"

#include <atomic>

#include "stage/services/Log.h"

namespace vaultlark {
namespace {

constexpr jint kLocalReferences = 32;
// Java converts the texts itself: the "UTF" functions of JNI garble four-byte characters and zero bytes.
constexpr const char* kStringClass = "java/lang/String";
constexpr const char* kCharset = "UTF-8";

std::atomic<JavaVM*> theVm;

// Java can't shut down while a thread that has ended is still attached.
struct Attachment {
    ~Attachment() {
        if (JavaVM* vm = theVm) vm->DetachCurrentThread();
    }
};

JNIEnv* currentEnv() {
    JavaVM* vm = theVm;
    if (!vm) return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    // Reached only when this code attached the thread, so a thread that Java itself started, or
    // that something else attached, is never detached here.
    thread_local const Attachment attachment;
    return static_cast<JNIEnv*>(env);
}

// While an exception is pending, hardly any JNI function may be called.
bool clearException(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

// Both give null when Java is out of memory.
jbyteArray newBytes(JNIEnv& env, std::string_view bytes) {
    const auto length = static_cast<jsize>(bytes.size());
    jbyteArray array = env.NewByteArray(length);
    if (clearException(env)) return nullptr;
    // An empty view may have a null pointer, so nothing is copied from it.
    if (length > 0) env.SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return clearException(env) ? nullptr : array;
}

jobject newString(JNIEnv& env, std::string_view text) {
    jbyteArray bytes = newBytes(env, text);
    jclass stringClass = env.FindClass(kStringClass);
    jmethodID constructor = env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    // The charset's name is plain ASCII, which NewStringUTF passes unchanged; the text itself goes
    // as bytes.
    jobject string = env.NewObject(stringClass, constructor, bytes, env.NewStringUTF(kCharset));
    return clearException(env) ? nullptr : string;
}

}  // namespace

void setJavaVm(JavaVM* vm) {
    theVm = vm;
}

std::string fromJavaBytes(JNIEnv& env, jbyteArray bytes) {
    if (!bytes) return {};
    const jsize length = env.GetArrayLength(bytes);
    std::string copy(length, '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(copy.data()));
    return clearException(env) ? std::string() : copy;
}

std::string fromJavaString(JNIEnv& env, jstring text) {
    if (!text) return {};
    if (env.PushLocalFrame(kLocalReferences) != JNI_OK) {
        // A failed push leaves an OutOfMemoryError pending, which would spoil the caller's next
        // JNI call.
        clearException(env);
        return {};
    }
    jmethodID getBytes = env.GetMethodID(env.FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    auto* const bytes =
        static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF(kCharset)));
    // The bytes are copied into C++ memory before the frame that holds the array is popped. "é"
    // comes out as two bytes.
    std::string converted = clearException(env) ? std::string() : fromJavaBytes(env, bytes);
    env.PopLocalFrame(nullptr);
    return converted;
}

JavaMethod::JavaMethod(const char* classPath, const char* name, const char* signature) : name_(name) {
    JNIEnv* env = currentEnv();
    if (!env) return;
    if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
        // Set only once the frame is pushed, so the destructor pops exactly what was pushed.
        env_ = env;
        class_ = env->FindClass(classPath);
    }
    if (class_) method_ = env->GetStaticMethodID(class_, name, signature);
    // A missing class and a missing method both end here, with `method_` null.
    if (clearException(*env)) logTrace("the Java class {} has no method {}{}", classPath, name, signature);
}

JavaMethod::~JavaMethod() {
    if (env_) env_->PopLocalFrame(nullptr);
}

jvalue JavaMethod::toJava(int number) const {
    return {.i = number};
}

jvalue JavaMethod::toJava(std::string_view text) const {
    // `env_` isn't null here, as `invoke` returns early without a method. Each text leaves up to
    // four local references in the object's frame until it is destroyed.
    return {.l = newString(*env_, text)};
}

jvalue JavaMethod::toJava(JavaBytes bytes) const {
    return {.l = newBytes(*env_, bytes.bytes)};
}

bool JavaMethod::reportException() const {
    if (!clearException(*env_)) return false;
    logFault("the Java method {} threw an exception", name_);
    return true;
}

}  // namespace vaultlark
