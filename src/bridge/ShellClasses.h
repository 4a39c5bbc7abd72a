// The classes of the Java shell, in the form that a method lookup takes.
#pragma once

namespace vaultlark {

constexpr const char* kGameShellClass = "com/pub/vusk/jni/JniCom";
constexpr const char* kShareShellClass = "com/pub/dorvo/jni/JAVACom";
constexpr const char* kInfoShellClass = "com/pub/dorvo/jni/JniCom";
constexpr const char* kDesShellClass = "com/morvel/zorp/DesTool/DESCom";
constexpr const char* kShaShellClass = "com/pub/morvel/shaTool/SHACom";

}  // namespace vaultlark
