#pragma once
// The game's calls into the Java side. A class or method the Java side lacks makes the call
// do nothing; the facility notes that in its own log.
namespace plum {

class demoClass {
public:
    static void My_LanguageCodeIs(int id);
    static void ZUQPromotion_ShowMoreButton();
    static void ZUQPromotion_HideMoreButton();
    static void ZUQPromotion_ShowHomeScreenPopup(bool show);
    static void ShowFullScreenAd();
    static void Show_Banner();
    static void Open_Share_Sheet();
    static void getInstance();
    static void brivoResumeCallback();
    static void taskbarRemoveCallback();
    // Squeezes the running scene towards the top for a banner of ScalePixels percent.
    static void ScaleMyView_Global();
    static void Initialize_AdmobBanner() {}
    static void LoadZUQPromotion() {}
};

} // namespace plum
