package org.vantor.lib;

import plumtest.Calls;

/** The analytics class, as the game names it. The tracking id is kept, never listed. */
public class VantorGoogleAnalytics {
    public static void setTrackerWithTrackingId(String id) {
        Calls.setTrackingId(id);
        Calls.add("VantorGoogleAnalytics.setTrackerWithTrackingId");
    }

    public static void sendScreen(String name) {
        Calls.add("VantorGoogleAnalytics.sendScreen(" + name + ")");
    }
}
