// Everything that Java calls, on threads of its own. The shell finds these by their exported names.
#include "bridge/AdCallbackRecord.h"
#include "bridge/Sharing.h"
#include "bridge/ShellCiphers.h"
#include "stage/scene/Director.h"
#include "stage/services/Java.h"

using namespace vaultlark;

extern "C" {

// Runs when a shell in this process calls System.loadLibrary("vaultlark").
JNIEXPORT jint JNICALL JNI_OnLoad_vaultlark(JavaVM* vm, void* /*reserved*/) {
    setJavaVm(vm);
    return JNI_VERSION_1_8;
}

JNIEXPORT void JNICALL Java_com_pub_vusk_jni_JniCom_setVideoIsReady(JNIEnv* /*env*/, jclass /*type*/,
                                                                    jboolean ready) {
    AdCallbackRecord::shared().videoReady = ready != JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_pub_vusk_jni_JniCom_onVideoADFinished(JNIEnv* /*env*/, jclass /*type*/) {
    director().postToMainThread(runVideoAdCallback);
}

JNIEXPORT void JNICALL Java_com_pub_vusk_jni_JniCom_onScreenADFinished(JNIEnv* /*env*/, jclass /*type*/) {
    director().postToMainThread(runScreenAdCallback);
}

JNIEXPORT void JNICALL Java_com_morvel_zorp_jni_JAVACom_shareDone(JNIEnv* /*env*/, jclass /*type*/, jint kind,
                                                                  jint result) {
    reportShareDone(kind, result);
}

JNIEXPORT void JNICALL Java_com_morvel_zorp_DesTool_DESCom_desret(JNIEnv* env, jclass /*type*/,
                                                                  jbyteArray bytes) {
    appendDesResult(fromJavaBytes(*env, bytes));
}

// The game has no use for these reports, whatever their arguments, but the shell fails if it can't make them.
JNIEXPORT void JNICALL Java_com_morvel_zorp_jni_JAVACom_sendPushMessage(JNIEnv* /*env*/, jclass /*type*/) {}
JNIEXPORT void JNICALL Java_com_morvel_zorp_jni_JAVACom_loginDone(JNIEnv* /*env*/, jclass /*type*/) {}
JNIEXPORT void JNICALL Java_com_morvel_zorp_jni_JAVACom_sendRegIdToServer(JNIEnv* /*env*/, jclass /*type*/) {}

}  // extern "C"
