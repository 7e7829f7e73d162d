#pragma once
// The figures as a table: what, measured, floor, ratio (or difference), the limit, and
// whether it is kept.
#include <string>
#include <vector>

namespace bench {

class BenchTable {
public:
    // A figure counted in floors: `measured` and `floor` in milliseconds.
    void inFloors(const std::string& what, double measured, double floor, double limit);
    // A figure against a yardstick, as a ratio.
    void ratio(const std::string& what, double measured, double yardstick, double limit, const std::string& unit);
    // A figure against a yardstick, as a difference (megabytes).
    void difference(const std::string& what, double measured, double yardstick, double limit);
    // A line of its own under the table.
    void note(const std::string& line) { notes_.push_back(line); }
    void print() const;

private:
    struct Row {
        std::string what, measured, floor, ratio, limit;
        bool kept;
    };
    std::vector<Row> rows_;
    std::vector<std::string> notes_;
};

} // namespace bench
