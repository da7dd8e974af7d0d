/*
 * Finds the command named by the first argument and runs it with the arguments after it. Register
 * objects elsewhere fill one shared list during static initialisation, and each insertion sorts it
 * again, so the help text comes out by name. An exception that leaves a command is printed and
 * becomes exit code 1, while a missing or unknown command gives 2.
 */
#include <algorithm>
#include <cstdio>
#include <exception>

#include "command.h"

namespace cv::levels {
namespace {

std::vector<Command>& Registry() {
    // A function-local static is built on first use, so the list exists whichever source file's
    // Register objects are constructed first.
    static std::vector<Command> commands;
    return commands;
}

int Usage(std::FILE* out) {
    std::fprintf(out, "usage: cindervale-levels COMMAND [ARGS...]\n\n");
    for (const Command& command : Commands())
        std::fprintf(out, "  %-8s %-34s %s\n", command.name.c_str(), command.usage.c_str(), command.help.c_str());
    return out == stdout ? 0 : 2;
}

}  // namespace

Register::Register(std::string name, std::string usage, std::string help, CommandFn run) {
    auto& commands = Registry();
    commands.push_back({std::move(name), std::move(usage), std::move(help), std::move(run)});
    std::sort(commands.begin(), commands.end(), [](const Command& a, const Command& b) { return a.name < b.name; });
}

const std::vector<Command>& Commands() {
    return Registry();
}

}  // namespace cv::levels

int main(int argc, char** argv) {
    using namespace cv::levels;
    if (argc < 2) return Usage(stderr);
    std::string name = argv[1];
    if (name == "help" || name == "--help" || name == "-h") return Usage(stdout);
    auto found = std::find_if(Commands().begin(), Commands().end(), [&](const Command& c) { return c.name == name; });
    if (found == Commands().end()) {
        std::fprintf(stderr, "cindervale-levels: no command \"%s\"\n\n", name.c_str());
        return Usage(stderr);
    }
    try {
        return found->run(std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cindervale-levels %s: %s\n", name.c_str(), error.what());
        return 1;
    }
}
