/*
 * Holds the mutable process-wide values and turns the window size into scale factors against a 768
 * x 1024 design, or 1024 x 768 when the window is wider than tall.
 */
#include "services/Globals.h"

#include "engine/scene/Director.h"

namespace plum {

int I5_Height = 44;
int RunningView = 1;
int LanguageID = 13;
int music = 1;
int SFX = 1;
float ScalePixels = 100.0f;
bool isIphone5 = false;
bool isIphone = false;
int Checksound = 0;
int isRunningAnimation = 0;
int sfx = 0;

float BtnScaleY = 1.0f;
int I5_Width = 0;
float GlobalSizeX = 0, GlobalSizeY = 0;
engine::Size My_ScreenSize{0, 0};
bool isIphone6 = false;
int isShareFromPaint = 0;
bool isMainScreen = false;
bool IsScaleWithAnimation = false;

// Repeats the initialisers above by hand, so a changed initial value has to be changed in both
// places.
void resetGlobals()
{
    I5_Height = 44;
    RunningView = 1;
    LanguageID = 13;
    music = SFX = 1;
    ScalePixels = 100.0f;
    isIphone5 = isIphone = false;
    Checksound = isRunningAnimation = sfx = 0;
    BtnScaleY = 1.0f;
    I5_Width = 0;
    GlobalSizeX = GlobalSizeY = 0;
    My_ScreenSize = {0, 0};
    isIphone6 = false;
    isShareFromPaint = 0;
    isMainScreen = false;
    IsScaleWithAnimation = false;
}

float designScaleX()
{
    auto size = engine::Director::instance().winSize();
    // With < here and <= in designScaleY, a square window divides both sides by 1024, so its two
    // factors agree.
    return size.width < size.height ? size.width / 768.0f : size.width / 1024.0f;
}

float designScaleY()
{
    auto size = engine::Director::instance().winSize();
    return size.width <= size.height ? size.height / 1024.0f : size.height / 768.0f;
}

float designScale() { return (designScaleX() + designScaleY()) / 2; }

} // namespace plum
