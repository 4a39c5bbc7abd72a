package com.pub.dorvo.jni;

import static testshell.Shell.note;

public final class JAVACom {
    static void setTextToClipboard(String text) { note("setTextToClipboard", text); }
    static void shareBySms(String text) { note("shareBySms", text); }
    static void shareByEmail(String subject, String body) { note("shareByEmail", subject, body); }
    static void shareGameWithSDK(int kind, String text) { note("shareGameWithSDK", kind, text); }
}
