package com.morvel.zorp.jni;

public final class JAVACom {
    public static native void shareDone(int kind, int result);
    public static native void sendPushMessage(String message);
    public static native void loginDone(int result);
    public static native void sendRegIdToServer(String id);
}
