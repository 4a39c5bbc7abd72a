package com.pub.morvel.shaTool;

import java.security.MessageDigest;
import java.util.HexFormat;
import testshell.Shell;

public final class SHACom {
    static String sha1(String text) throws Exception { return digest("SHA-1", text); }
    static String sha256(String text) throws Exception { return digest("SHA-256", text); }

    private static String digest(String algorithm, String text) throws Exception {
        byte[] digest = MessageDigest.getInstance(algorithm).digest(Shell.watch(text).getBytes("UTF-8"));
        return Shell.watch(HexFormat.of().formatHex(digest));
    }
}
