package com.brightmoss.vantor.jni;

import plumtest.Calls;

/** The application's bridge class, as the game names it: three methods, four callbacks. */
public class AndroidJNI {
    public static void SaveImageAndroidJNI(String file) {
        Calls.add("AndroidJNI.SaveImageAndroidJNI(" + file + ")");
    }

    public static void taskbarRemoveCallback() {
        Calls.add("AndroidJNI.taskbarRemoveCallback");
    }

    public static void brivoResumeCallback() {
        Calls.add("AndroidJNI.brivoResumeCallback");
    }

    public static native void ScaleMyView(String pixels);

    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();

    public static native void saveShareCallback();
}
