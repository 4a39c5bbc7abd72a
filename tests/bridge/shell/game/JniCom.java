package com.pub.vusk.jni;

import static testshell.Shell.note;

public final class JniCom {
    public static native void setVideoIsReady(boolean ready);
    public static native void onVideoADFinished();
    public static native void onScreenADFinished();

    static void showVideoAD() { note("showVideoAD"); }
    static void gotoComment() { note("gotoComment"); }
    static void jumpToGPWithID(String id) { note("jumpToGPWithID", id); }
    static void showMoreGame() { note("showMoreGame"); }
    static void sendEmail() { note("sendEmail"); }
    static void showNativeAD(int x, int y, int width, int height) { note("showNativeAD", x, y, width, height); }
    static void hideNativeAD() { note("hideNativeAD"); }
    static void jumpToLine() { note("jumpToLine"); }
}
