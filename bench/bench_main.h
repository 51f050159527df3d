// The end of every benchmark program: runs the benchmarks asked for and fails (status 1) when one of
// them stopped with an error (SkipWithError) or none ran, so the test that runs the program sees it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace prismvale::bench {

/* Shows every report as the display reporter chosen by the command line would, and counts the runs
   that stopped with an error. */
class ErrorCountingReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            errors += run.error_occurred ? 1 : 0;
        shown_->ReportRuns(runs);
    }

    void Finalize() override { shown_->Finalize(); }

    int errors = 0;

private:
    /* Owned by the library. */
    benchmark::BenchmarkReporter* shown_ = benchmark::CreateDefaultDisplayReporter();
};

/* Call after any set-up the benchmarks share; `argc` and `argv` as main got them. */
inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ErrorCountingReporter reporter;
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (ran == 0) {
        std::fprintf(stderr, "no benchmark matched the filter\n");
        return 1;
    }
    if (reporter.errors > 0) {
        std::fprintf(stderr, "%d benchmark run(s) stopped with an error\n", reporter.errors);
        return 1;
    }
    return 0;
}

}  // namespace prismvale::bench

/* Instead of BENCHMARK_MAIN(). */
#define PRISMVALE_BENCHMARK_MAIN()                                                                          \
    int main(int argc, char** argv)                                                                      \
    {                                                                                                    \
        return prismvale::bench::runBenchmarks(argc, argv);                                              \
    }
