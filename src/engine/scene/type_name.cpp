/*
 * Turns a type_info into readable text by demangling its name, with the raw name as the fallback.
 */
#include "engine/scene/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace cv {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled buffer comes from malloc, so free releases it.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && text ? text.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = TypeName(type);
    constexpr std::string_view kPrefix = "cv::";
    if (name.starts_with(kPrefix)) name.erase(0, kPrefix.size());
    return name;
}

}  // namespace cv
