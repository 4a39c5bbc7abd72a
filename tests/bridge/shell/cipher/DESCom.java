package com.morvel.zorp.DesTool;

import java.util.Arrays;
import javax.crypto.Cipher;
import javax.crypto.spec.SecretKeySpec;
import testshell.Shell;

public final class DESCom {
    private static final int PORTION_BYTES = 5;

    public static native void desret(byte[] bytes);

    static void des(int mode, byte[] data, String key) throws Exception {
        Shell.note("des", mode, Shell.watch(data).length, key);
        Cipher cipher = Cipher.getInstance("DES/ECB/NoPadding");
        cipher.init(mode == 1 ? Cipher.ENCRYPT_MODE : Cipher.DECRYPT_MODE,
                    new SecretKeySpec(key.getBytes("UTF-8"), "DES"));
        byte[] output = cipher.doFinal(data);
        for (int start = 0; start < output.length; start += PORTION_BYTES) {
            desret(Arrays.copyOfRange(output, start, Math.min(start + PORTION_BYTES, output.length)));
        }
    }
}
