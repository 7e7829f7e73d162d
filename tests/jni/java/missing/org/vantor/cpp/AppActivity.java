package org.vantor.cpp;

import plumtest.Calls;

/** The activity of an application that offers no banner: everything but getAd. */
public class AppActivity {
    private static int made;
    private final int number = ++made;

    private static AppActivity record(String method) {
        AppActivity activity = new AppActivity();
        Calls.add("AppActivity." + method + " -> #" + activity.number);
        return activity;
    }

    public static void call_multilang(String id) {
        Calls.add("AppActivity.call_multilang(" + id + ")");
    }

    public static AppActivity showMore() {
        return record("showMore");
    }

    public static AppActivity hideMore() {
        return record("hideMore");
    }

    public static AppActivity mainScreenTrue() {
        return record("mainScreenTrue");
    }

    public static AppActivity mainScreenFalse() {
        return record("mainScreenFalse");
    }

    public static AppActivity getInstance() {
        return record("getInstance");
    }

    public void adshow() {
        Calls.add("AppActivity#" + number + ".adshow");
    }
}
