/*
 * Keeps the device language and the message presenter in function-local statics, so each exists
 * from its first use, whatever order static objects are built in.
 */
#include "engine/core/Platform.h"

#include "engine/core/Trace.h"

namespace engine {
namespace {
std::string& language()
{
    static std::string code = "en";
    return code;
}
std::function<void(const std::string&, const std::string&)>& presenter()
{
    static std::function<void(const std::string&, const std::string&)> present;
    return present;
}
} // namespace

std::string deviceLanguage() { return language(); }
void setDeviceLanguage(std::string code) { language() = std::move(code); }

void messageBox(const std::string& text, const std::string& title)
{
    traceEvent("message", text);
    // Without a presenter the trace event is all that a message leaves.
    if (presenter())
        presenter()(text, title);
}

void setMessageBoxPresenter(std::function<void(const std::string&, const std::string&)> present)
{
    presenter() = std::move(present);
}

} // namespace engine
