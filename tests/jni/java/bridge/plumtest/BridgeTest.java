package plumtest;

import com.brightmoss.vantor.jni.AndroidJNI;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Loads the bridge library into this JVM and checks both directions: the calls the game
 * makes arrive in the Java classes it names, and the callbacks reach the game.
 * Arguments: bridge library, harness library, "full" or "missing", asset folder, writable
 * folder, file holding the tracking id the build was given.
 */
public final class BridgeTest {
    private static final String ACTIVITY = "org/vantor/cpp/AppActivity";
    private static final String RETURNS_ACTIVITY = "()Lorg/vantor/cpp/AppActivity;";
    private static final String TAKES_TEXT = "(Ljava/lang/String;)V";
    private static final String[] NONE = {};

    private static int checks;
    private static final List<String> failures = new ArrayList<>();

    public static void main(String[] args) throws Exception {
        check(org.vantor.cpp.AppActivity.class.getClassLoader() != ClassLoader.getSystemClassLoader(),
                "the Java classes come from a class loader of their own");
        System.load(args[0]);
        System.load(args[1]);
        if (args[2].equals("missing")) {
            missingMethod();
        } else {
            String trackingId = Files.readString(Path.of(args[5])).trim();
            for (boolean elsewhere : new boolean[] {false, true}) {
                textArguments(elsewhere);
                objectsAndInstances(elsewhere);
                failedLookUps(elsewhere);
            }
            manyCalls();
            callbacksBeforeLaunch();
            game(args[3], args[4], trackingId);
        }
        System.out.println(checks + " checks, " + failures.size() + " failed");
        for (String failure : failures)
            System.out.println("FAILED: " + failure);
        System.exit(failures.isEmpty() ? 0 : 1);
    }

    // Text of every kind reaches Java as it was, in both directions across the bridge.
    private static void textArguments(boolean elsewhere) {
        String[][] cases = {
            {"13", "13"}, {"", ""}, {"Image_Save.png", "Image_Save.png"}, {"é 中文", "é 中文"},
            {"\uD83C\uDF70 cake", "\uD83C\uDF70 cake"}, {"a\u0000b", "a\u0000b"}, {"\uD800x", "\uFFFDx"},
            {"7".repeat(100_000), "7".repeat(100_000)},
        };
        for (String[] c : cases) {
            String[] args = {c[0]};
            int made = JniHarness.callStatic(ACTIVITY, "call_multilang", TAKES_TEXT, args, 1, elsewhere);
            String label = "call_multilang with " + shorten(c[0]) + where(elsewhere);
            check(made == 1, label + " is made (" + made + ")");
            expect(Calls.take(), List.of("AppActivity.call_multilang(" + c[1] + ")"), label);
            expectLog(List.of(), label);
        }
        if (elsewhere)
            check(Calls.lastThread() != Thread.currentThread(), "a native thread's call runs on that thread");
    }

    private static void objectsAndInstances(boolean elsewhere) {
        String label = where(elsewhere);
        check(JniHarness.callStatic(ACTIVITY, "showMore", RETURNS_ACTIVITY, NONE, 1, elsewhere) == 1,
                "a method returning an object is called for its effect" + label);
        expect(Calls.take().size(), 1, "showMore arrives" + label);
        check(JniHarness.callStaticThenMethod(ACTIVITY, "getAd", RETURNS_ACTIVITY, "adshow", "()V", 1, elsewhere) == 2,
                "getAd, then adshow on what it returned" + label);
        List<String> got = Calls.take();
        String number = got.isEmpty() ? "?" : got.get(0).replaceAll(".*#", "");
        expect(got, List.of("AppActivity.getAd -> #" + number, "AppActivity#" + number + ".adshow"),
                "adshow runs on the object getAd returned" + label);
        check(JniHarness.callStaticThenMethod("plumtest/JniHarness", "nothing", RETURNS_ACTIVITY, "adshow", "()V", 1,
                      elsewhere) == 1,
                "a null object is returned, and no method is called on it" + label);
        expect(Calls.take(), List.of("JniHarness.nothing"), "only the static method ran" + label);
        JniHarness.takeLog();
    }

    private record LookUp(String cls, String method, String signature, String log) {}

    // Each failure does nothing, leaves nothing pending and writes one log line.
    private static void failedLookUps(boolean elsewhere) {
        String noClass = "org/vantor/cpp/NoSuchActivity";
        LookUp[] cases = {
            new LookUp(noClass, "showMore", RETURNS_ACTIVITY, "Class not found: " + noClass),
            new LookUp(ACTIVITY, "noSuchMethod", "()V", "Static method not found: noSuchMethod ()V"),
            new LookUp(ACTIVITY, "call_multilang", "()V", "Static method not found: call_multilang ()V"),
            new LookUp(ACTIVITY, "call_multilang", TAKES_TEXT, "Wrong signature or arguments for call_multilang"),
            new LookUp(ACTIVITY, "call_multilang", "(I)V", "Wrong signature or arguments for call_multilang"),
            new LookUp("plumtest/JniHarness", "boom", "()V", "Java exception in boom"),
        };
        for (LookUp c : cases) {
            String label = c.cls() + "." + c.method() + " " + c.signature() + where(elsewhere);
            int made = JniHarness.callStatic(c.cls(), c.method(), c.signature(), NONE, 1, elsewhere);
            check(made == 0, label + " reports failure, with nothing pending (" + made + ")");
            List<String> reached = c.method().equals("boom") ? List.of("JniHarness.boom") : List.of();
            expect(Calls.take(), reached, label + " reaches no other Java");
            expectLog(List.of("JavaCalls: " + c.log()), label);
        }
        check(JniHarness.callStaticThenMethod(ACTIVITY, "getAd", RETURNS_ACTIVITY, "noSuchMethod", "()V", 1,
                      elsewhere) == 1,
                "an instance method that is missing" + where(elsewhere));
        expect(Calls.take().size(), 1, "only getAd ran" + where(elsewhere));
        expectLog(List.of("JavaCalls: Method not found: noSuchMethod ()V"), "missing instance method");
    }

    // A local reference left over by each call would overrun the sixteen that a native method
    // may hold, and the JVM's checks would warn.
    private static void manyCalls() {
        for (boolean elsewhere : new boolean[] {false, true}) {
            String label = " 50 times" + where(elsewhere);
            String[] two = {"2"};
            check(JniHarness.callStatic(ACTIVITY, "call_multilang", TAKES_TEXT, two, 50, elsewhere) == 50,
                    "call_multilang" + label);
            check(JniHarness.callStaticThenMethod(ACTIVITY, "getAd", RETURNS_ACTIVITY, "adshow", "()V", 50, elsewhere)
                            == 100, "getAd and adshow" + label);
            check(JniHarness.callStatic("org/vantor/cpp/NoSuchActivity", "showMore", RETURNS_ACTIVITY, NONE, 50,
                          elsewhere) == 0, "a missing class" + label);
            expect(Calls.take().size(), 150, "calls arrived" + label);
            expect(JniHarness.takeLog().length, 50, "one log line for each failed call" + label);
        }
    }

    // Before launch no scene runs: the banner callback gives the banner space back to Java.
    private static void callbacksBeforeLaunch() {
        Object[][] banner = {
            {"89", "89 View Scale"}, {null, "0 View Scale"}, {"  -7 px", "-7 View Scale"},
            {"no digits", "0 View Scale"}, {"\u0664\u0662", "0 View Scale"},
            {"     42" + "x".repeat(1_000_000), "42 View Scale"},
        };
        for (Object[] c : banner) {
            String label = "ScaleMyView(" + shorten((String) c[0]) + ")";
            AndroidJNI.ScaleMyView((String) c[0]);
            expect(Calls.take(), List.of("AndroidJNI.taskbarRemoveCallback"), label + " with no scene running");
            expectLogHas((String) c[1], label);
        }
        AndroidJNI.isAdColonyAdAvailable();
        expectLogHas("message: AdColony ad Available", "isAdColonyAdAvailable");
        AndroidJNI.AdColonyVideoShown();
        expectLogHas("message: AdColony Video Compelte", "AdColonyVideoShown");
        AndroidJNI.saveShareCallback();
        expectLogHas("Sharing Done", "saveShareCallback");
        expect(Calls.take(), List.of(), "the other callbacks call no Java");
    }

    // The game headless in this JVM: launch, splash, title, a tap on Play, the level select.
    private static void game(String assets, String writable, String trackingId) {
        check(JniHarness.launch(assets, writable), "the native entry made the application, and it launched");
        List<String> launch = Calls.take();
        expectInOrder(launch, "launch", "AppActivity.call_multilang(13)",
                "VantorGoogleAnalytics.setTrackerWithTrackingId", "AppActivity.hideMore");
        String id = Calls.trackingId();
        check(id != null && id.matches("[A-Z]{2}-[0-9]{8}-[0-9]"), "the tracking id has the property-id form");
        check(trackingId.equals(id), "the tracking id is the one the build was given");

        JniHarness.step(150);
        expectInOrder(Calls.take(), "the title after the splash's 2 s",
                "VantorGoogleAnalytics.sendScreen(plumbakery_MainScreen)", "AppActivity.showMore");
        JniHarness.step(60);
        expectInOrder(Calls.take(), "the title 1 s on", "AppActivity.mainScreenTrue");

        JniHarness.tap(484, 138);
        JniHarness.step(240);
        expectInOrder(Calls.take(), "the level select after Play",
                "VantorGoogleAnalytics.sendScreen(plumbakery_LevelScreen)", "AppActivity.mainScreenFalse",
                "AppActivity.showMore", "VantorActivity.showInterstitialAd");

        JniHarness.takeLog();
        AndroidJNI.ScaleMyView("89");
        expect(Calls.take().contains("AndroidJNI.taskbarRemoveCallback"), false, "the banner callback with a scene");
        expectLogHas("89 View Scale", "the banner callback with a scene");
        JniHarness.step(40);
        expectStored(writable, "Scale_Ratio", "0.9", "the banner callback");
        callbacksWithTheGame(writable);
    }

    // The callbacks while the game runs: what each shows and stores, as the settings file holds
    // it, and the resume call that a second foreground makes.
    private static void callbacksWithTheGame(String writable) {
        AndroidJNI.isAdColonyAdAvailable();
        expectLogHas("message: AdColony ad Available", "isAdColonyAdAvailable with the game");
        expectStored(writable, "isAdColonyAdAvailable", "true", "isAdColonyAdAvailable");
        AndroidJNI.AdColonyVideoShown();
        expectLogHas("message: AdColony Video Compelte", "AdColonyVideoShown with the game");
        expectStored(writable, "isAdColonyAdAvailable", "false", "AdColonyVideoShown");
        AndroidJNI.saveShareCallback();
        expectLogHas("Sharing Done", "saveShareCallback with the game");
        expect(Calls.take(), List.of(), "the ad and share callbacks call no Java");

        JniHarness.background();
        expectStored(writable, "isResumeOnLangChange", "false", "background");
        JniHarness.foreground();
        expectStored(writable, "isResumeOnLangChange", "true", "the first foreground");
        expect(Calls.take(), List.of(), "the first foreground calls no Java");
        JniHarness.foreground();
        expectStored(writable, "isResumeOnLangChange", "false", "the second foreground");
        expect(Calls.take(), List.of("AndroidJNI.brivoResumeCallback"), "the second foreground calls back");
    }

    // The settings file holds `key` with `value` (numbers within a millionth).
    private static void expectStored(String writable, String key, String value, String what) {
        String file;
        try {
            file = Files.readString(Path.of(writable, "settings.json"));
        } catch (java.io.IOException e) {
            check(false, what + ": the settings file cannot be read: " + e);
            return;
        }
        Matcher found = Pattern.compile("\"" + Pattern.quote(key) + "\"\\s*:\\s*([^,\\s}]+)").matcher(file);
        String got = found.find() ? found.group(1) : "(absent)";
        String label = what + ": " + key + " in the settings file";
        if (value.matches("[0-9.]+") && got.matches("-?[0-9.eE+-]+"))
            check(Math.abs(Double.parseDouble(got) - Double.parseDouble(value)) < 1e-6, label + ": got " + got);
        else
            expect(got, value, label);
    }

    // An application without getAd: the banner calls nothing, and everything else works.
    private static void missingMethod() {
        for (boolean elsewhere : new boolean[] {false, true}) {
            String label = where(elsewhere);
            check(JniHarness.callStaticThenMethod(ACTIVITY, "getAd", RETURNS_ACTIVITY, "adshow", "()V", 1, elsewhere)
                            == 0, "getAd is missing, so adshow is not called" + label);
            expect(Calls.take(), List.of(), "no Java ran" + label);
            expectLog(List.of("JavaCalls: Static method not found: getAd ()Lorg/vantor/cpp/AppActivity;"), "getAd missing" + label);
            check(JniHarness.callStatic(ACTIVITY, "showMore", RETURNS_ACTIVITY, NONE, 1, elsewhere) == 1,
                    "the same class's other methods are found" + label);
            expect(Calls.take().size(), 1, "showMore arrived" + label);
        }
    }

    private static String where(boolean elsewhere) {
        return elsewhere ? " (native thread)" : "";
    }

    private static String shorten(String text) {
        if (text == null)
            return "null";
        return text.length() > 160 ? text.substring(0, 160) + "... (" + text.length() + ")" : text;
    }

    private static void check(boolean ok, String what) {
        ++checks;
        if (!ok)
            failures.add(what);
    }

    private static void expect(Object got, Object want, String what) {
        String shown = ": got " + shorten(String.valueOf(got)) + ", want " + shorten(String.valueOf(want));
        check(got.equals(want), what + shown);
    }

    private static void expectLog(List<String> want, String what) {
        expect(Arrays.asList(JniHarness.takeLog()), want, what + ", log");
    }

    private static void expectLogHas(String line, String what) {
        List<String> log = Arrays.asList(JniHarness.takeLog());
        check(log.contains(line), what + ": the log has \"" + line + "\", got " + log);
    }

    // `want` appear in `got` in this order, with anything between them.
    private static void expectInOrder(List<String> got, String what, String... want) {
        int at = 0;
        for (String call : got)
            if (at < want.length && call.startsWith(want[at]))
                ++at;
        check(at == want.length, what + ": want " + Arrays.asList(want) + " in order, got " + got);
    }
}
