#pragma once
// The few things the game asks of the device itself.
#include <functional>
#include <string>

namespace engine {

// The device's language as a lower-case code ("en", "zh").
std::string deviceLanguage();
void setDeviceLanguage(std::string code);

// A message box: a "message" trace event, and on a desktop a window of its own.
void messageBox(const std::string& text, const std::string& title);
void setMessageBoxPresenter(std::function<void(const std::string& text, const std::string& title)> present);

} // namespace engine
