#pragma once
#include <string>
#include <typeinfo>

namespace cv {

// A type's name as written in the code ("cv::GameManager"), for messages and names of objects.
std::string TypeName(const std::type_info& type);
// The same without the game's namespace ("GameManager").
std::string ShortTypeName(const std::type_info& type);

}  // namespace cv
