/*
 * Collects measurements as rows of ready-made text, with a verdict for each, and prints them as
 * one table followed by the notes. The verdict compares unrounded numbers, so a value just over
 * its limit can print as equal to it and still read OVER.
 */
#include "BenchTable.h"

#include <fmt/format.h>

#include <cstdio>

namespace bench {

// A time of 3 ms against a floor of 2 ms is a ratio of 1.500, kept at a limit of 1.5 since the
// limit itself passes.
void BenchTable::inFloors(const std::string& what, double measured, double floor, double limit)
{
    double r = measured / floor;
    rows_.push_back({what, fmt::format("{:.3f} ms", measured), fmt::format("{:.3f} ms", floor),
                     fmt::format("{:.3f}", r), fmt::format("{:g} floors", limit), r <= limit});
}

void BenchTable::ratio(const std::string& what, double measured, double yardstick, double limit,
                       const std::string& unit)
{
    double r = measured / yardstick;
    rows_.push_back({what, fmt::format("{:.1f} {}", measured, unit), fmt::format("{:.1f} {}", yardstick, unit),
                     fmt::format("{:.2f}", r), fmt::format("{:g} times", limit), r <= limit});
}

// The ratio column holds a signed difference here: 120.5 MB against 118 MB gives +2.50 MB, which
// is over a limit of 2.
void BenchTable::difference(const std::string& what, double measured, double yardstick, double limit)
{
    double d = measured - yardstick;
    rows_.push_back({what, fmt::format("{:.1f} MB", measured), fmt::format("{:.1f} MB", yardstick),
                     fmt::format("{:+.2f} MB", d), fmt::format("+{:g} MB", limit), d <= limit});
}

void BenchTable::print() const
{
    const char* line = "{:<52} {:>12} {:>12} {:>10} {:>11}  {}\n";
    std::fputs(fmt::format(fmt::runtime(line), "what", "measured", "floor", "ratio", "at most", "").c_str(), stdout);
    for (const Row& r : rows_)
        std::fputs(fmt::format(fmt::runtime(line), r.what, r.measured, r.floor, r.ratio, r.limit, r.kept ? "" : "OVER")
                       .c_str(),
                   stdout);
    for (const std::string& n : notes_)
        std::printf("%s\n", n.c_str());
    std::fflush(stdout);
}

} // namespace bench
