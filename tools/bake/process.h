#pragma once
#include <string>
#include <vector>

namespace cv::bake {

// Runs a program with these arguments, no shell in between, so a recipe's words reach it as they stand. Its output
// goes to `logPath`; a failure throws std::runtime_error quoting that output.
void RunProgram(const std::vector<std::string>& argv, const std::string& logPath);

}  // namespace cv::bake
