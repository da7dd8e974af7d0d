// cindervale-bench: the speed figures. Each bench prints its figures with their limits, and the program
// exits 1 when any figure misses its limit.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench.h"
#include "child.h"

// Turns the command line into options and a list of bench names, then runs the chosen benches in
// name order, each with a report of its own. The same program also serves as the child process of
// some benches: a child flag hands control to that child's function, whose result becomes the exit
// code. Bad usage exits 2 before a bench has started, which keeps it apart from the 1 of a failed
// run.
int main(int argc, char** argv) {
    using namespace cv::bench;
    Options options;
    options.program = argv[0];
    std::vector<std::string> wanted;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value again
        // as a bench name.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                fmt::print(stderr, "{} needs a value\n", arg);
                std::exit(2);
            }
            return argv[++i];
        };
        // The parent parses what a child prints, such as the line "hidden", so nothing may go to
        // stdout ahead of these branches.
        if (arg == "--first-frame-child") return FirstFrameChild();
        if (arg == "--bare-window-child") return BareWindowChild();
        if (arg == "--memory-child") return MemoryChild();
        if (arg == "--minimised-child") return MinimisedChild();
        if (arg == "--list") {
            std::sort(Benches().begin(), Benches().end(),
                      [](const Bench& a, const Bench& b) { return std::strcmp(a.name, b.name) < 0; });
            for (const Bench& bench : Benches()) fmt::print("{:<12} {}\n", bench.name, bench.what);
            return 0;
        }
        if (arg == "--frames") {
            // atoi gives 0 for text that is no number, so "--frames abc" runs with 10.
            options.frames = std::max(10, std::atoi(value().c_str()));
        } else if (arg == "--runs") {
            options.runs = std::max(1, std::atoi(value().c_str()));
        } else if (arg == "--rebuild-target") {
            options.rebuildTarget = value();
        } else if (arg == "-h" || arg == "--help") {
            fmt::print(
                "usage: cindervale-bench [--list] [--frames N] [--runs N] [--rebuild-target T] [BENCH...]\n"
                "Runs every bench, or the ones named; exits 1 when a figure misses its limit.\n");
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            fmt::print(stderr, "unknown option: {}\n", arg);
            return 2;
        } else {
            wanted.push_back(arg);
        }
    }
    for (const std::string& name : wanted) {
        bool known = false;
        for (const Bench& bench : Benches()) known = known || name == bench.name;
        if (!known) {
            fmt::print(stderr, "no bench named {} (--list shows them)\n", name);
            return 2;
        }
    }
    std::sort(Benches().begin(), Benches().end(),
              [](const Bench& a, const Bench& b) { return std::strcmp(a.name, b.name) < 0; });
    bool passed = true;
    for (const Bench& bench : Benches()) {
        // A name given twice still runs its bench once.
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), bench.name) == wanted.end()) continue;
        Report report(bench.name);
        report.Note(bench.what);
        try {
            bench.run(options, report);
        } catch (const std::exception& e) {
            // A bench that throws counts as failed, and the ones after it still run.
            report.Fail(e.what());
        }
        passed = passed && report.Passed();
        std::fflush(stdout);
    }
    return passed ? 0 : 1;
}
