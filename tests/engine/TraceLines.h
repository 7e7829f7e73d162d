#pragma once
// The log lines traced since the last take, in order; the other events are dropped with them.
#include <string>
#include <vector>

#include "engine/core/Trace.h"

namespace test {

inline std::vector<std::string> logLines()
{
    std::vector<std::string> lines;
    for (auto& e : engine::Trace::instance().take())
        if (e.kind == "log")
            lines.push_back(e.name);
    return lines;
}

} // namespace test
