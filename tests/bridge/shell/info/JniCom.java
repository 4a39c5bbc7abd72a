package com.pub.dorvo.jni;

import static testshell.Shell.note;

/** Has no getProduct, and its getModel and getCurrentTime misbehave. */
public final class JniCom {
    private static boolean modelAsked;

    static void gotoComment() { note("info.gotoComment"); }
    static String getCurrentTime() { return null; }
    static int getNetStatus() { return 3; }
    static String getAppName() { return "Vaultlark 🔑"; }
    static String getPageName() { return "test.vaultlark"; }
    static String getAppVersionName() { return "1.2"; }
    static String getSysVersion() { return "17"; }
    static String getLanguage() { return "ko"; }
    static String getBroken() { throw new IllegalStateException(); }

    static String getModel() {
        note("getModel");
        String model = modelAsked ? "Desk" : "";
        modelAsked = true;
        return model;
    }
}
