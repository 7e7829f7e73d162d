/*
 * Passes each event through one shared object: stamped by the clock, shown to the sink, then kept
 * until take() or clear().
 */
#include "engine/core/Trace.h"

namespace engine {

Trace& Trace::instance()
{
    static Trace trace;
    return trace;
}

void Trace::add(TraceEvent event)
{
    if (clock_)
        event.t = clock_();
    if (sink_)
        sink_(event);
    // Last, since the event is moved into the list here.
    if (recording_)
        events_.push_back(std::move(event));
}

std::vector<TraceEvent> Trace::take()
{
    std::vector<TraceEvent> out;
    out.swap(events_);
    return out;
}

void traceMissing(const std::string& what) { Trace::instance().add({.kind = "missing", .name = what}); }

void traceEvent(const std::string& kind, const std::string& name)
{
    Trace::instance().add({.kind = kind, .name = name});
}

} // namespace engine
