#pragma once
// What the game did, in order: sounds, animations, Java calls, messages, log lines and
// anything it asked for and could not have. The script driver and the tests read it;
// the desktop host only prints the log lines.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct TraceEvent {
    double t = 0;     // seconds since launch, on the engine clock
    std::string kind; // effect, stop, music, volume, animation, java, message, log, missing
    std::string name;
    int id = -1;                   // effect id (effect, stop)
    int loop = -1;                 // 0 or 1 (effect)
    int track = -1;                // skeleton track (animation)
    double value = 0;              // volume
    std::vector<std::string> args; // java
};

class Trace {
public:
    using Clock = std::function<double()>;
    using Sink = std::function<void(const TraceEvent&)>;

    static Trace& instance();

    void setClock(Clock clock) { clock_ = std::move(clock); }
    // The sink sees every event as it happens (the desktop host prints log lines).
    void setSink(Sink sink) { sink_ = std::move(sink); }
    void setRecording(bool on) { recording_ = on; }

    void add(TraceEvent event);
    std::vector<TraceEvent> take(); // everything since the last take
    const std::vector<TraceEvent>& pending() const { return events_; }
    void clear() { events_.clear(); }

private:
    Clock clock_;
    Sink sink_;
    bool recording_ = true;
    std::vector<TraceEvent> events_;
};

// Shorthands used all over the engine.
void traceMissing(const std::string& what);
void traceEvent(const std::string& kind, const std::string& name);

} // namespace engine
