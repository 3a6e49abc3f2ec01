// bench::RatioReporter: the console report, and after the last row the ratio of the times of
// chosen pairs of rows (time per iteration of one over the other), for programs whose point
// is how one case scales against another. The ratio is taken of the medians over the
// repetitions; the spread is the lowest and highest ratio of the repetitions paired in order.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bench/paired_ratios.h"

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Rows are named by their function and arguments as the report prints them, without
    // repetition or time-type suffixes: "BM_LineSteps/100000", "SendAcrossThreads".
    struct Ratio {
        std::string label;
        std::string numerator;
        std::string denominator;
    };

    explicit RatioReporter(std::vector<Ratio> ratios)
        : benchmark::ConsoleReporter(OO_Tabular), ratios_(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            std::string key = run.run_name.function_name;
            if (!run.run_name.args.empty()) key += "/" + run.run_name.args;
            times_[key].push_back(run.GetAdjustedRealTime());
        }
    }

    void Finalize() override {
        std::ostream& out = GetOutputStream();
        bool header = false;
        for (const Ratio& ratio : ratios_) {
            const auto a = times_.find(ratio.numerator);
            const auto b = times_.find(ratio.denominator);
            if (a == times_.end() || b == times_.end()) continue;
            if (!header) {
                out << "\nratio                                       median   lowest .. highest  (repetitions)\n";
                header = true;
            }
            const std::size_t n = std::min(a->second.size(), b->second.size());
            double low = 0;
            double high = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const double r = b->second[i] > 0 ? a->second[i] / b->second[i] : 0;
                low = i == 0 ? r : std::min(low, r);
                high = i == 0 ? r : std::max(high, r);
            }
            const double median = Median(b->second) > 0 ? Median(a->second) / Median(b->second) : 0;
            char line[256];
            std::snprintf(line, sizeof(line), "%-42s %8.2f %8.2f .. %-8.2f (%zu)\n", ratio.label.c_str(), median,
                          low, high, n);
            out << line;
        }
        out.flush();
    }

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, std::vector<double>> times_;
};

// A main for such programs: the benchmarks, then the ratios.
inline int RunWithRatios(int argc, char** argv, std::vector<RatioReporter::Ratio> ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
