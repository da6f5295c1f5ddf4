// A console reporter that keeps each benchmark's real time per iteration (the median when repetitions
// are aggregated), so that a benchmark's main can print ratios against its goals after the run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace zxbench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                seconds_[run.run_name.str()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    // a's time over b's, by the names the console shows without the aggregate suffix; 0 when one is missing.
    double Ratio(const std::string& a, const std::string& b) const {
        const auto ia = seconds_.find(a), ib = seconds_.find(b);
        return ia == seconds_.end() || ib == seconds_.end() ? 0.0 : ia->second / ib->second;
    }
    double Seconds(const std::string& name) const {
        const auto it = seconds_.find(name);
        return it == seconds_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace zxbench
