/*
 * Runs the registered benchmarks one after another, each in a forked child, and prints their
 * figures beside their targets. MEASURE fills the list of entries during static initialisation,
 * before main walks through it. The child runs the body, which leaves its figures in a list, then
 * joins them with the measured time and writes them as JSON to a temporary file that it shares
 * with the parent. The parent waits, parses the file and takes whatever is not an array as a
 * failure.
 */
#include "bench/harness.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

using Tree = nlohmann::ordered_json;

struct Entry {
    std::string name;
    void (*body)(benchmark::State&);
    int iterations;
};

struct Figure {
    std::string name;
    double value;
    std::string unit;
    double target;
    bool awaitsTime;  // `value` is a factor that still lacks the measured time
};

// The list is built on first use because other files register from their own static initialisers,
// and the order of those between files is not fixed.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// Filled in the child alone. The parent's list stays empty, so no child inherits figures from an
// earlier benchmark.
std::vector<Figure> reportedFigures;

// Keeps the time of the one run, in place of printing the library's own table.
class RunCollector : public benchmark::BenchmarkReporter {
public:
    double secondsPerIteration = 0;

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        const Run& run = runs.front();
        if (run.error_occurred) {
            // The exception leaves through the library's run and ends in the child's catch block,
            // so no figures are written.
            throw std::runtime_error(run.error_message);
        }
        secondsPerIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
    }
};

Tree Measure(const Entry& entry) {
    // A fixed number of iterations keeps the library from calling the body repeatedly to find a
    // suitable one, which would report the figures more than once.
    benchmark::RegisterBenchmark(entry.name.c_str(), entry.body)->Iterations(entry.iterations);
    RunCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector, "all");

    Tree figures = Tree::array();
    for (const Figure& figure : reportedFigures) {
        // For 1,000 items in nanoseconds the stored factor is 1 / (1e-9 * 1000), or 1,000,000, so
        // a turn of 0.00002 seconds gives 20 ns for each item.
        const double value = figure.value * (figure.awaitsTime ? collector.secondsPerIteration : 1);
        figures.push_back({{"name", figure.name}, {"value", value}, {"unit", figure.unit}, {"target", figure.target}});
    }
    return figures;
}

// Gives a list of figures, or something else when the benchmark has failed.
Tree MeasureInChildProcess(const Entry& entry) {
    std::FILE* answer = std::tmpfile();
    // Text still in the buffer would be copied by the fork and printed by both processes.
    std::fflush(stdout);
    const pid_t child = answer != nullptr ? fork() : -1;
    if (child < 0) {
        return nullptr;
    }
    if (child == 0) {
        try {
            std::fputs(Measure(entry).dump().c_str(), answer);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", entry.name, error.what());
        }
        // A normal exit flushes the answer to the file, and keeps the child from going on with the
        // parent's loop.
        std::exit(0);
    }
    waitpid(child, nullptr, 0);
    // Both processes share one file position, which the child has left at the end of its text.
    std::rewind(answer);
    // An empty or broken text gives a discarded value here, which is no array, so a crash needs no
    // check of the exit status.
    Tree figures = Tree::parse(answer, nullptr, /*allow_exceptions=*/false);
    std::fclose(answer);
    return figures;
}

void Print(const Tree& figure) {
    const double value = figure["value"].get<double>();
    const double target = figure["target"].get<double>();
    fmt::print("{:<64} {:>10.4g} {:>10g}  {}{}\n", figure["name"].get<std::string>(), value, target,
               figure["unit"].get<std::string>(), value > target ? "  MISSED" : "");
}

}  // namespace

void Bench::Report(std::string name, double value, std::string unit, double target) {
    reportedFigures.push_back({std::move(name), value, std::move(unit), target, false});
}

void Bench::ReportTime(std::string name, TimeUnit unit, double target, int itemsPerIteration) {
    reportedFigures.push_back({std::move(name), 1 / (unit.seconds * itemsPerIteration), unit.symbol, target, true});
}

double Bench::PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

bool Bench::Register(const char* name, void (*body)(benchmark::State&), int iterations) {
    Entries().push_back({name, body, iterations});
    // The result only gives MEASURE a value to initialise its static constant with, which is what
    // makes the call happen before main.
    return true;
}

// brakkan-bench [--json FILE] [NAME]: runs the benchmarks whose names hold NAME. A missed target is shown, but only
// a benchmark that breaks makes the run fail, since a busy machine misses targets too.
int main(int argumentCount, char** arguments) {
    std::string jsonFile;
    std::string filter;
    for (int index = 1; index < argumentCount; ++index) {
        if (arguments[index] == std::string_view("--json") && index + 1 < argumentCount) {
            jsonFile = arguments[++index];
        } else {
            filter = arguments[index];
        }
    }

    bool hasFailed = false;
    Tree allFigures = Tree::array();
    fmt::print("{:<64} {:>10} {:>10}\n", "", "measured", "target");
    for (const Entry& entry : Entries()) {
        // An empty filter is found in every name, so without one all the benchmarks run.
        if (entry.name.find(filter) == std::string::npos) {
            continue;
        }
        const Tree figures = MeasureInChildProcess(entry);
        if (!figures.is_array()) {
            fmt::print("{} FAILED\n", entry.name);
            hasFailed = true;
            continue;
        }
        for (const Tree& figure : figures) {
            Print(figure);
            allFigures.push_back(figure);
        }
    }

    // The flush by endl comes before the stream is tested, so a failed write is noticed as well as
    // a failed opening.
    if (!jsonFile.empty() && !(std::ofstream(jsonFile) << allFigures.dump(2) << std::endl)) {
        fmt::print(stderr, "Cannot write {}\n", jsonFile);
        hasFailed = true;
    }
    return hasFailed ? 1 : 0;
}
