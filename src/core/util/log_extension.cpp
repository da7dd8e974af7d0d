/*
 * Builds colour-tagged lines and hands them to the "game" log at the level that the message type
 * selects. Log drops editor-only messages first, then has Line do the formatting.
 */
#include "core/util/log_extension.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/type_name.h"
#include "platform/log.h"

namespace cv {
namespace {

constexpr LogTag kLog{"game"};

// Clamping first keeps the result in 0..255, two hex digits: 0.5 becomes 128, written "80".
int Byte(float component) {
    return static_cast<int>(std::lround(std::clamp(component, 0.f, 1.f) * 255.f));
}

}  // namespace

std::string LogExtension::Line(std::string_view tag, std::string_view message, Color color) {
    std::string text(message);
    // Alpha counts in the test though it is not written: opaque black still gets its "#000000"
    // wrapper.
    float square = color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
    if (square >= 1e-10f)
        text = fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", Byte(color.r), Byte(color.g), Byte(color.b), text);
    return fmt::format("<color=#{}>[{}]</color> {}", kTitleColor, tag, text);
}

void LogExtension::Log(std::string_view tag, std::string_view message, Color color, MyLogType type,
                       bool showOnlyInEditor) {
    if (showOnlyInEditor) return;
    std::string line = Line(tag, message, color);
    switch (type) {
        case MyLogType::Log:
            // The line goes in as an argument, not as the format, so braces in a message are
            // printed as they are.
            kLog.Info("{}", line);
            break;
        case MyLogType::LogWarning:
            kLog.Warn("{}", line);
            break;
        case MyLogType::LogError:
            kLog.Error("{}", line);
            break;
    }
}

std::string LogExtension::TypeTag(const std::type_info& type) {
    return TypeName(type);
}

}  // namespace cv
