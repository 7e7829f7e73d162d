package plumtest;

/** The test's own native side (see JniHarness.cpp), and two methods for it to call. */
public final class JniHarness {
    private JniHarness() {}

    /** Runs the game's launch, reading assets from and writing to the folders given. */
    public static native boolean launch(String assetRoot, String writablePath);

    /** Steps the engine by whole frames of 1/60 s. */
    public static native void step(int frames);

    /** A touch that begins and ends at one point, in design units. */
    public static native void tap(float x, float y);

    /** The application goes to the background, then comes back to the foreground. */
    public static native void background();

    public static native void foreground();

    /** The game's log lines and message boxes since the last take. */
    public static native String[] takeLog();

    /**
     * The facility's static call, `times` times, here or on a native thread: the count of
     * successes, or -1 if a call left an exception pending.
     */
    public static native int callStatic(String cls, String method, String signature, String[] args, int times,
            boolean elsewhere);

    /** A static call for an object, then an instance call on it: 0, 1 or 2 a time for none, the first, both. */
    public static native int callStaticThenMethod(String cls, String method, String signature, String instanceMethod,
            String instanceSignature, int times, boolean elsewhere);

    public static void boom() {
        Calls.add("JniHarness.boom");
        throw new IllegalStateException("thrown on purpose");
    }

    public static org.vantor.cpp.AppActivity nothing() {
        Calls.add("JniHarness.nothing");
        return null;
    }
}
