#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/math.h"

namespace cv {

// Colour-tagged log lines: "<color=#FF00FF>[Tag]</color> message", the message itself wrapped in
// "<color=#RRGGBB>...</color>" when a colour is given. Lines marked editor-only are not written in the
// game (and every caller marks them so).
struct LogExtension {
    enum class MyLogType { Log = 0, LogWarning = 1, LogError = 2 };
    static constexpr std::string_view kTitleColor = "FF00FF";

    // The line as written; a colour whose four components are all (near) zero counts as none.
    static std::string Line(std::string_view tag, std::string_view message, Color color = Color::Clear());
    static void Log(std::string_view tag, std::string_view message, Color color, MyLogType type, bool showOnlyInEditor);

    static void MyLog(std::string_view tag, std::string_view message, Color color = Color::Clear(),
                      bool showOnlyInEditor = false) {
        Log(tag, message, color, MyLogType::Log, showOnlyInEditor);
    }
    static void MyLogWarning(std::string_view tag, std::string_view message, Color color = Color::Clear(),
                             bool showOnlyInEditor = false) {
        Log(tag, message, color, MyLogType::LogWarning, showOnlyInEditor);
    }
    static void MyLogError(std::string_view tag, std::string_view message, Color color = Color::Clear(),
                           bool showOnlyInEditor = false) {
        Log(tag, message, color, MyLogType::LogError, showOnlyInEditor);
    }
    // The tag of an object: its type's name.
    template <class T>
    static std::string TagOf(const T& source) {
        return TypeTag(typeid(source));
    }
    static std::string TypeTag(const std::type_info& type);
};

}  // namespace cv
