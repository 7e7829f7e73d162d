package plumtest;

import java.util.ArrayList;
import java.util.List;

/** What the Java side received, in order, as "Class.method(args)", and on which thread. */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();
    private static Thread lastThread;
    // Kept apart, so that no list of calls ever prints it.
    private static String trackingId;

    private Calls() {}

    public static synchronized void add(String call) {
        calls.add(call);
        lastThread = Thread.currentThread();
    }

    public static synchronized List<String> take() {
        List<String> out = new ArrayList<>(calls);
        calls.clear();
        return out;
    }

    public static synchronized Thread lastThread() {
        return lastThread;
    }

    public static synchronized void setTrackingId(String id) {
        trackingId = id;
    }

    public static synchronized String trackingId() {
        return trackingId;
    }
}
