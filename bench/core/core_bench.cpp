// Compute for each branch against the work no implementation can avoid: reading the
// numbers of the fields the branch names, and writing one number with 15 digits.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/compute.h"
#include "core/numeric_text.h"

namespace {

// One input to measure. `fieldsRead` repeats the number texts set in `snapshot`, so a changed
// field must be changed in both, or the baseline parses different text from the branch.
struct BranchCase {
    std::string name;
    core::Snapshot snapshot;
    std::vector<std::string> fieldsRead;
};

// Registration and the final ratios both walk this one list, so the names match. A tag may occur
// twice, with the check flags telling the cases apart: tag "4" with check1 is case 4, with check2
// case 5.
const std::vector<BranchCase>& branchCases() {
    static const std::vector<BranchCase> cases{
        {"1 hollow cylinder",
         {.tag = "1",
          .check2 = true,
          .text1 = "219",
          .text2 = "200",
          .text3 = "1000",
          .text4 = "7.9"},
         {"219", "200", "1000", "7.9"}},
        {"2 cuboid",
         {.tag = "2", .text1 = "1000", .text2 = "500", .text3 = "10", .text4 = "7.9"},
         {"1000", "500", "10", "7.9"}},
        {"3 lug supports",
         {.tag = "3",
          .text1 = "1000",
          .text2 = "10",
          .text3 = "8",
          .text6 = "200",
          .text7 = "12",
          .text8 = "140",
          .text9 = "35"},
         {"1000", "10", "8", "200", "12", "140", "35"}},
        {"4 nozzle, ellipsoidal",
         {.tag = "4",
          .check1 = true,
          .text1 = "1000",
          .text2 = "10",
          .text3 = "108",
          .text7 = "300"},
         {"1000", "10", "108", "300"}},
        {"5 nozzle, cylindrical",
         {.tag = "4",
          .check2 = true,
          .text1 = "1000",
          .text2 = "10",
          .text3 = "108",
          .text7 = "300"},
         {"1000", "10", "108", "300"}},
        {"6 jacket",
         {.tag = "5", .text1 = "1000", .text2 = "10", .text3 = "1500", .text6 = "1.2"},
         {"1000", "10", "1500", "1.2"}},
        {"7 coil", {.tag = "6", .text1 = "800", .text2 = "38", .text3 = "10"}, {"800", "38", "10"}},
        {"8 tube bundle",
         {.tag = "7", .text1 = "25", .text2 = "3000", .text3 = "100"},
         {"25", "3000", "100"}},
        {"9 vessel, ellipsoidal",
         {.tag = "8", .check1 = true, .text1 = "1000", .text2 = "2000"},
         {"1000", "2000"}},
        {"10 vessel, plain",
         {.tag = "8", .check2 = true, .text1 = "1000", .text2 = "2000"},
         {"1000", "2000"}},
    };
    return cases;
}

// Times the whole path from snapshot to outcome. DoNotOptimize keeps the compiler from dropping a
// call whose outcome is not used.
void computeBranch(benchmark::State& state, const BranchCase& c) {
    for (auto _ : state) {
        core::Outcome outcome = core::compute(c.snapshot);
        benchmark::DoNotOptimize(outcome);
    }
}

void unavoidableWork(benchmark::State& state, const BranchCase& c) {
    // Computed once, outside the timed loop. std::get throws if the outcome is not a Result, so
    // each case must be valid input that yields a number.
    const double result = std::get<core::Result>(core::compute(c.snapshot)).value;
    // Room for the longest text written below, 22 characters: sign, digit, point, 14 digits and an
    // exponent such as e-308.
    char text[32];
    for (auto _ : state) {
        for (const std::string& field : c.fieldsRead) {
            double value;
            std::from_chars(field.data(), field.data() + field.size(), value);
            benchmark::DoNotOptimize(value);
        }
        // Precision 14 counts the digits after the point, which makes 15 with the leading one:
        // 49.370141499999974 becomes 4.93701415000000e+01.
        benchmark::DoNotOptimize(
            std::to_chars(text, text + sizeof text, result, std::chars_format::scientific, 14));
        // Makes the compiler treat the characters in `text` as read, so that writing them cannot
        // be optimised away.
        benchmark::ClobberMemory();
    }
}

// This and the next three time single helpers on a fixed input, to show which of them a slow
// branch owes its time to.
void readField(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(core::readField("219"));
}
void readModeNumber(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(core::readModeNumber("1"));
}
void numberToText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(core::numberToText(49.370141499999974));
}
void patternText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(core::patternText(49.370141499999974));
}

// Prints, after the usual table, each branch's time over its unavoidable work.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Stores the times as they arrive, then passes the runs on so that the usual table still
    // appears.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions, the median stands for the name.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            // The run name carries no aggregate suffix, so the median lands on the same key as the
            // single repetitions and, being reported after them, replaces their time.
            times_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const {
        std::printf("\n%-24s %10s %10s %7s\n", "branch", "compute", "baseline", "ratio");
        for (const BranchCase& c : branchCases()) {
            const auto compute = times_.find("compute/" + c.name);
            const auto baseline = times_.find("baseline/" + c.name);
            // A benchmark filter on the command line can leave out either half of a pair; without
            // both there is no ratio.
            if (compute == times_.end() || baseline == times_.end())
                continue;
            // A ratio of 2.00x means the branch takes twice its unavoidable time, for example 300
            // ns against 150 ns.
            std::printf("%-24s %8.1fns %8.1fns %6.2fx\n", c.name.c_str(), compute->second,
                        baseline->second, compute->second / baseline->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // The prefixes "compute/" and "baseline/" are the keys that printRatios looks up, so they must
    // change together.
    for (const BranchCase& c : branchCases()) {
        benchmark::RegisterBenchmark(("compute/" + c.name).c_str(), computeBranch, c);
        benchmark::RegisterBenchmark(("baseline/" + c.name).c_str(), unavoidableWork, c);
    }
    benchmark::RegisterBenchmark("rule/a readField", readField);
    benchmark::RegisterBenchmark("rule/b readModeNumber", readModeNumber);
    benchmark::RegisterBenchmark("rule/c numberToText", numberToText);
    benchmark::RegisterBenchmark("rule/d patternText", patternText);

    // Initialize removes the flags it knows from argv, so whatever is left afterwards is a mistake
    // and stops the run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Must follow the run, which fills the reporter's times.
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
