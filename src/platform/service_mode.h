#pragma once
#include <optional>
#include <string_view>

namespace cv {

// How an outside service behaves, so that a test or the driver can make it misbehave on purpose.
// Every platform service reads the mode when a request begins: Ok does the real work, Fail answers
// at once as a broken network or disk would, Hang never answers.
enum class ServiceMode { Ok, Fail, Hang };

std::string_view ServiceModeName(ServiceMode mode);
std::optional<ServiceMode> ParseServiceMode(std::string_view text);

}  // namespace cv
