#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv::drive {

// A thing to find on screen: part of a visible text, or a node's id.
struct Target {
    enum class Kind { Text, Id };
    Kind kind = Kind::Text;
    std::string value;
    std::string Describe() const { return kind == Kind::Id ? "#" + value : "\"" + value + "\""; }
};

// One line of a play script: the command word and its arguments, quotes removed. For `set` and
// `remote` the last argument is the rest of the line as written.
struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
    std::vector<bool> quoted;  // which arguments were written in quotes (a quoted one is a text target)
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Nothing for a blank line or a comment ("# ..."); throws ScriptError for an unclosed quote.
std::optional<Command> ParseLine(std::string_view text, int line);
// A TARGET argument: "text" when quoted, #id, else the bare word as text.
Target ParseTarget(const Command& command, size_t index);
double ParseNumber(const Command& command, size_t index);

}  // namespace cv::drive
