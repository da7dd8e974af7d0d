#pragma once
// The small text tools of the designers' sheets and the game's other comma-separated tables.
#include <string_view>
#include <vector>

namespace cv::sheet {

// Without the blanks (spaces, tabs, line ends) at either end.
std::string_view Trim(std::string_view text);
// The parts between each `at`, empty ones kept: "a,,b" gives three parts, "" one.
std::vector<std::string_view> Split(std::string_view text, char at);
// The whole number that `text` holds between its blanks. Anything else throws std::invalid_argument with
// the line of the sheet's fault list: `what`, the text in quotes, then `fault`.
int Integer(std::string_view text, std::string_view what, std::string_view fault = "is not a number");

}  // namespace cv::sheet
