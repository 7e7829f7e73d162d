/*
 * Keeps a pointer to the application object constructed last, and passes the interval and language
 * calls on to the engine.
 */
#include "engine/core/Application.h"

#include "engine/core/Platform.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
Application* current = nullptr;
}

Application::Application() { current = this; }

Application::~Application()
{
    // Destroying an older object must not unregister a newer one.
    if (current == this)
        current = nullptr;
}

Application* Application::getInstance() { return current; }

void Application::setAnimationInterval(double seconds) { Director::instance().setAnimationInterval(seconds); }

std::string Application::getCurrentLanguageCode() const { return deviceLanguage(); }

} // namespace engine
