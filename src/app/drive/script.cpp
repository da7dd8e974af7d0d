/*
 * Turns one line of a play script into a Command, then reads its arguments as targets or numbers
 * on request. ParseLine splits on blanks and pushes to `args` and `quoted` together, so one index
 * serves both. ParseTarget and ParseNumber rely on that pairing and check the index first,
 * throwing ScriptError with the script's line number.
 */
#include "app/drive/script.h"

#include <charconv>

#include <fmt/format.h>

namespace cv::drive {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Commands whose last argument keeps its spaces and quotes: a JSON value or a remote text.
size_t RawTailAfter(std::string_view name) {
    if (name == "set" || name == "remote" || name == "tutorial") return 1;
    if (name == "type" || name == "message") return 0;
    return SIZE_MAX;
}
}  // namespace

std::optional<Command> ParseLine(std::string_view text, int line) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i == text.size() || text[i] == '#') return std::nullopt;
    Command command;
    command.line = line;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i == text.size()) break;
        // Tested before a word is read, so the tail is still unsplit: `remote greeting "Hello
        // there"` has one argument here and takes `Hello there` as its second. SIZE_MAX never
        // matches, which leaves other commands to plain splitting.
        if (!command.name.empty() && command.args.size() == RawTailAfter(command.name)) {
            std::string_view rest = text.substr(i);
            while (!rest.empty() && IsSpace(rest.back())) rest.remove_suffix(1);
            // A quoted text given to `type` or `remote` is the text inside the quotes.
            bool quotedTail = rest.size() >= 2 && rest.front() == '"' && rest.back() == '"' && command.name != "set";
            command.args.emplace_back(quotedTail ? rest.substr(1, rest.size() - 2) : rest);
            command.quoted.push_back(quotedTail);
            break;
        }
        std::string word;
        bool quoted = false;
        if (text[i] == '"') {
            quoted = true;
            ++i;
            while (i < text.size() && text[i] != '"') {
                // A backslash makes the next character literal, so `\"` does not end the word and
                // `\n` gives a plain n. Raw tails skip this step and keep their backslashes.
                if (text[i] == '\\' && i + 1 < text.size()) ++i;
                word += text[i++];
            }
            if (i == text.size()) throw ScriptError(fmt::format("line {}: the quote is never closed", line));
            ++i;
        } else {
            while (i < text.size() && !IsSpace(text[i])) word += text[i++];
        }
        if (command.name.empty()) {
            command.name = std::move(word);
        } else {
            command.args.push_back(std::move(word));
            command.quoted.push_back(quoted);
        }
    }
    return command;
}

Target ParseTarget(const Command& command, size_t index) {
    if (index >= command.args.size())
        throw ScriptError(fmt::format("line {}: {} needs a target", command.line, command.name));
    const std::string& arg = command.args[index];
    // Quoting is how a script looks for visible text that starts with #; a lone # is text too.
    if (!command.quoted[index] && arg.size() > 1 && arg[0] == '#') return {Target::Kind::Id, arg.substr(1)};
    return {Target::Kind::Text, arg};
}

double ParseNumber(const Command& command, size_t index) {
    if (index >= command.args.size())
        throw ScriptError(fmt::format("line {}: {} needs a number", command.line, command.name));
    const std::string& arg = command.args[index];
    double value = 0;
    auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), value);
    // The number must fill the whole argument: `1.5` passes, `1.5s` stops at the s and is refused.
    if (error != std::errc{} || end != arg.data() + arg.size())
        throw ScriptError(fmt::format("line {}: '{}' is not a number", command.line, arg));
    return value;
}

}  // namespace cv::drive
