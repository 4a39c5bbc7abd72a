package testshell;

import com.morvel.zorp.jni.JAVACom;
import com.pub.vusk.jni.JniCom;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.StringJoiner;

/** The tests' handle on the shell: it notes what the game asked, and answers on threads of its own. */
public final class Shell {
    private static final StringBuilder calls = new StringBuilder();
    private static final List<WeakReference<Object>> arguments = new ArrayList<>();

    public static void start() {
        System.loadLibrary("vaultlark");
    }

    public static void note(String method, Object... values) {
        StringJoiner line = new StringJoiner("|", method + "(", ")");
        for (Object value : values) {
            line.add(String.valueOf(value));
            if (value instanceof String) watch(value);
        }
        calls.append(line);
    }

    public static <T> T watch(T value) {
        arguments.add(new WeakReference<>(value));
        return value;
    }

    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    /** How many of the objects that crossed the bridge are still held by a reference. */
    public static int countHeld() {
        System.gc();
        arguments.removeIf(reference -> reference.get() == null);
        return arguments.size();
    }

    public static int countCodePoints(String text) {
        return text.codePointCount(0, text.length());
    }

    public static void report(String event, int first, int second) throws Exception {
        var task = new java.util.concurrent.FutureTask<Void>(() -> {
            switch (event) {
                case "videoReady" -> JniCom.setVideoIsReady(first != 0);
                case "videoFinished" -> JniCom.onVideoADFinished();
                case "screenFinished" -> JniCom.onScreenADFinished();
                case "shareDone" -> JAVACom.shareDone(first, second);
                case "lateDes" -> com.morvel.zorp.DesTool.DESCom.desret(new byte[] {1, 2, 3});
                case "unused" -> {
                    JAVACom.sendPushMessage("message");
                    JAVACom.loginDone(first);
                    JAVACom.sendRegIdToServer("id");
                }
                default -> throw new IllegalArgumentException(event);
            }
            return null;
        });
        new Thread(task).start();
        task.get();
    }
}
