/*
 * Small helpers for splitting, searching and joining text and lists, and for running an action
 * later. The waits start a coroutine on a host component, except where the action can run at once.
 */
#include "core/util/extensions.h"

#include <cctype>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace cv {
namespace {

// Keeps empty pieces, so n separators give n + 1 entries: "a,,b" gives "a", "", "b", and empty
// text gives one empty piece.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

bool IsWordChar(char c) {
    // The cast is needed because isalnum is undefined for negative char values, which bytes
    // outside ASCII can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once the caller returns during the wait.
Routine ConditionThen(std::function<bool()> condition, std::function<void()> action) {
    co_await Until(condition);
    action();
}

Routine SecondsThen(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

Routine FramesThen(int frames, std::function<void()> action) {
    co_await Frames(static_cast<uint32_t>(frames));
    action();
}

}  // namespace

std::vector<std::string> StringExtension::SplitBlankSpace(std::string_view text) {
    std::string joined;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\t') {
            joined += text[i];
            continue;
        }
        // A run of tabs becomes a single comma, and commas already in the text split as well:
        // "a\t\tb,c" turns into "a,b,c" and gives three pieces. Spaces stay inside their piece.
        joined += ',';
        while (i + 1 < text.size() && text[i + 1] == '\t') ++i;
    }
    return SplitAt(joined, ',');
}

std::vector<std::string> StringExtension::SplitLine(std::string_view text) {
    return SplitAt(text, '\n');
}

int ArrayExtension::GetIndexOf(const std::vector<int>& array, int item) {
    for (size_t i = 0; i < array.size(); ++i)
        if (array[i] == item) return static_cast<int>(i);
    return -1;
}

// An entry matches when it is a non-empty prefix of item: {1, 2} matches {1, 2, 3}, while {1, 2,
// 3, 4} is skipped as too long.
bool ArrayExtension::HasItem(const std::vector<std::vector<int>>& list, const std::vector<int>& item) {
    for (const auto& array : list) {
        if (array.empty() || item.size() < array.size()) continue;
        bool same = true;
        for (size_t i = 0; i < array.size() && same; ++i) same = array[i] == item[i];
        if (same) return true;
    }
    return false;
}

// The separator follows the last item too: "a" and "b" give "a, b, ".
std::string Stringify::ToString(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) text += item + ", ";
    return text;
}

std::string Stringify::ToString(const std::vector<const Node*>& nodes) {
    std::string text;
    for (const Node* node : nodes) text += node->name + ", ";
    return text;
}

std::vector<std::string> Stringify::ToStringList(const std::vector<const INameable*>& items) {
    std::vector<std::string> names;
    names.reserve(items.size());
    for (const INameable* item : items) names.push_back(item->Name());
    return names;
}

std::vector<std::string> Stringify::ToStringList(const std::vector<const Node*>& nodes) {
    std::vector<std::string> names;
    names.reserve(nodes.size());
    for (const Node* node : nodes) names.push_back(node->name);
    return names;
}

std::string Stringify::CapitalizeEachWord(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        // Digits and underscores count as word characters, so "2nd place" becomes "2nd Place": the
        // n follows a word character and stays small.
        bool begins = IsWordChar(out[i]) && (i == 0 || !IsWordChar(out[i - 1]));
        if (begins && out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 'a' + 'A');
    }
    return out;
}

void WaitExtension::WaitForCondition(Component& host, std::function<bool()> condition, std::function<void()> action) {
    // When the condition already holds, the action runs inside this call, before it returns, so
    // callers must be ready for that.
    if (condition()) {
        action();
        return;
    }
    host.Start(ConditionThen(std::move(condition), std::move(action)));
}

void WaitExtension::WaitForSeconds(Component& host, float seconds, std::function<void()> action) {
    host.Start(SecondsThen(seconds, std::move(action)));
}

void WaitExtension::WaitForFrames(Component& host, int frames, std::function<void()> action) {
    // Also keeps negative counts from the unsigned cast in FramesThen, where -1 would become a
    // wait of over four billion frames.
    if (frames <= 0) {
        action();
        return;
    }
    host.Start(FramesThen(frames, std::move(action)));
}

}  // namespace cv
