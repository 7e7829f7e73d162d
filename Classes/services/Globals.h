#pragma once
// The game's process-wide values. None is persisted: every launch starts from these initial
// values, and the launch then sets some of them.
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace plum {

using engine::arc4random;

extern int I5_Height;          // tall-screen offset in design units (44)
extern int RunningView;        // the level running now, or the level picture last shown (1..8)
extern int LanguageID;         // index into the device-language table
extern int music;              // music switch: 1 on, 0 off
extern int SFX;                // vocal switch (effects and voices): 1 on, 0 off
extern float ScalePixels;      // banner squeeze in percent of the window height
extern bool isIphone5;         // tall-screen layout, true for the whole run
extern bool isIphone;          // always false
extern int Checksound;         // debounce of the title jingle
extern int isRunningAnimation; // the decoration phases' chef is busy
extern int sfx;                // id of the last click or particle sound

// Written and never read; kept so that the launch reads as it is written.
extern float BtnScaleY;
extern int I5_Width;
extern float GlobalSizeX, GlobalSizeY;
extern engine::Size My_ScreenSize;
extern bool isIphone6;
extern int isShareFromPaint;
extern bool isMainScreen;
extern bool IsScaleWithAnimation;

// Back to the values of a freshly loaded library (for replays of a launch in one process).
void resetGlobals();

// Every scene sizes its nodes by the window over the design size: 1.0 with the fixed
// 768 x 1024 design resolution.
float designScaleX();
float designScaleY();
float designScale();

// Where pop-ups, markers and spare sprites go to hide.
inline constexpr engine::Vec2 parkedPosition{100000, 100000};

} // namespace plum
