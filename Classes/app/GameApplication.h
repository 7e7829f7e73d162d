#pragma once
// The application object: the launch sequence, and the game's answer to the application
// leaving and regaining the screen.
#include "engine/core/Application.h"

namespace plum {

class GameApplication : public engine::Application {
public:
    engine::GLContextAttributes glContextAttributes() const override;
    std::vector<std::string> firstPictures() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // The device's language index in the game's table.
    int getCurrentLanguageID() const;
    void ShowFullScreenAd();

private:
    void chooseLanguage();
    void recordScreenClass();
    void resetBannerSettings();
};

// Fills the navigation table with every screen and phase.
void registerScenes();

} // namespace plum
