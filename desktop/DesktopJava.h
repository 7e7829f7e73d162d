#pragma once
// The desktop's stand-in for the Java side: every method exists and does nothing, so nothing
// goes to the network, except the share sheet, which prints the saved picture's path and
// opens it in the desktop's picture viewer.
#include "engine/core/JavaCalls.h"

namespace desktop {

class DesktopJava : public engine::JavaCalls {
public:
    bool callStatic(const std::string& cls, const std::string& method, const std::string& signature,
                    const std::vector<std::string>& args) override;
    bool callStaticObject(const std::string& cls, const std::string& method, const std::string& signature,
                          engine::JavaObject& result) override;
    bool callMethod(engine::JavaObject target, const std::string& method, const std::string& signature) override;
    void release(engine::JavaObject) override {}

private:
    void share(const std::string& file);
};

} // namespace desktop
