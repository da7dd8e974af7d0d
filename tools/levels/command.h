#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cv::levels {

// One command of the tool: `cindervale-levels NAME ARGS...`. A source file adds its commands with a
// static `Register` object, so a new command never touches the dispatcher:
//
//     const Register solve{"solve", "LAYOUT [--pace S]", "search a solution in the real physics", &Solve};
//
// The function gets the arguments after the name and returns the process's exit code.
using CommandFn = std::function<int(const std::vector<std::string>& args)>;

struct Command {
    std::string name;
    std::string usage;  // the arguments, as the help shows them
    std::string help;   // one line
    CommandFn run;
};

struct Register {
    Register(std::string name, std::string usage, std::string help, CommandFn run);
};

// Every registered command, in order of name.
const std::vector<Command>& Commands();

}  // namespace cv::levels
