#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

// The console report, then one table of every comparison: our time, the
// baseline's, their ratio and the target it is held to.
class RatioTableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            AddRow(run, "ratio", "target", run.GetAdjustedRealTime() * Microseconds(run.time_unit),
                Counter(run, "baseline_us"), "us");
            AddRow(
                run, "peak_ratio", "peak_target", Counter(run, "peak_kib"), Counter(run, "baseline_peak_kib"), "KiB");
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-58s %12s %12s %7s %7s  %s\n", "comparison", "ours", "baseline", "ratio", "target", "");
        for (const Row& row : FRows)
            std::printf("%-58s %10.1f%-2s %10.1f%-2s %7.3f %7s  %s\n", row.name.c_str(), row.ours, row.unit,
                row.baseline, row.unit, row.ratio, row.target > 0 ? Format(row.target).c_str() : "-",
                row.target <= 0 ? "" : (row.ratio <= row.target ? "met" : "NOT MET"));
    }

private:
    struct Row {
        std::string name;
        double ours;
        double baseline;
        const char* unit;
        double ratio;
        double target;
    };

    static double Counter(const Run& run, const char* name)
    {
        const auto found = run.counters.find(name);
        return found == run.counters.end() ? 0.0 : static_cast<double>(found->second);
    }

    static double Microseconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-3;
        case benchmark::kMicrosecond:
            return 1.0;
        case benchmark::kMillisecond:
            return 1e3;
        default:
            return 1e6;
        }
    }

    static std::string Format(double value)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }

    void AddRow(
        const Run& run, const char* ratioName, const char* targetName, double ours, double baseline, const char* unit)
    {
        if (!run.counters.count(ratioName))
            return;
        std::string name = run.benchmark_name();
        if (std::string(unit) == "KiB")
            name += " (peak memory)";
        FRows.push_back({name, ours, baseline, unit, Counter(run, ratioName), Counter(run, targetName)});
    }

    std::vector<Row> FRows;
};
