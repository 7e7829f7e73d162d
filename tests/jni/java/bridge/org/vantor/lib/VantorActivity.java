package org.vantor.lib;

import plumtest.Calls;

/** The engine's activity, as the game names it. */
public class VantorActivity {
    public static void showInterstitialAd() {
        Calls.add("VantorActivity.showInterstitialAd");
    }
}
