#pragma once
// The game's application object: one per process, driven by the host (the desktop window,
// the script driver, the tests, or the Java side through jni/).
#include <string>
#include <vector>

namespace engine {

struct GLContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    // Asked before the drawing surface is made.
    virtual GLContextAttributes glContextAttributes() const { return {}; }
    // The pictures the first scene shows: the host loads them before it opens the window,
    // so that they decode while it opens.
    virtual std::vector<std::string> firstPictures() const { return {}; }
    // Once the renderer is up; builds the first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void setAnimationInterval(double seconds);
    // The device's language as a lower-case code.
    virtual std::string getCurrentLanguageCode() const;
};

} // namespace engine
