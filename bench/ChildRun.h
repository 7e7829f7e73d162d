#pragma once
// Runs a program to its end and tells what it printed. (Its peak memory cannot be had from
// here: the kernel counts a child's peak from the start of the fork, so it would include
// the parent's memory. Each program reads its own, VmHWM, instead.)
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    int status = -1;       // its exit status; -1 when it could not start or did not end by itself
    std::string output;    // what it wrote to its standard output
    long long startNs = 0; // the monotonic clock just before it was started
};

// `environment` entries (NAME=value) are added to this process's own, replacing a name's
// value where it is already set.
ChildRun runChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment);

// The monotonic clock in nanoseconds, the same in every process of the machine.
long long monotonicNs();
// This process's peak resident memory so far, in millions of bytes.
double peakMegabytes();

} // namespace bench
