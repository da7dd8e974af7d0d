/*
 * Reads an event's JSON asset and carries the shared configuration fields to and from JSON.
 * ReadEventAsset gives the parsed value and LoadEventConfig turns it into a configuration. A text
 * that does not parse, or a field that throws, ends in ReportBadConfig, and the caller gets
 * nothing.
 */
#include "events/framework/event_config.h"

#include <fstream>
#include <sstream>

#include "events/framework/fake_names.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"events"};
}

void to_json(nlohmann::json& out, const ProgressEventConfig& config) {
    out["levelToUnlock"] = config.levelToUnlock;
    out["botAmount"] = config.botAmount;
    out["EventTimeInSeconds"] = config.EventTimeInSeconds;
    out["EventOpenInSeconds"] = config.EventOpenInSeconds;
    out["EventBreakInSeconds"] = config.EventBreakInSeconds;
}

void ReadConfigBase(const nlohmann::json& in, ProgressEventConfig& config) {
    if (!in.is_object()) throw std::runtime_error("the configuration is not an object");
    // A missing field reads as 0, but one of the wrong type, such as a text, throws;
    // LoadEventConfig catches that.
    config.levelToUnlock = in.value("levelToUnlock", 0);
    config.botAmount = in.value("botAmount", 0);
    config.EventTimeInSeconds = in.value("EventTimeInSeconds", 0);
    config.EventOpenInSeconds = in.value("EventOpenInSeconds", 0);
    config.EventBreakInSeconds = in.value("EventBreakInSeconds", 0);
    // The fields are already written when this throws, so a caller must drop `config`, as
    // LoadEventConfig does.
    if (config.botAmount < 0 || config.botAmount > 255) throw std::runtime_error("botAmount is not 0 to 255");
}

std::optional<nlohmann::json> ReadEventAsset(std::string_view name) {
    std::filesystem::path file = GenerateFakeUser::Folder() / (std::string(name) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        kLog.Error("no event asset {}", file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const std::exception& e) {
        ReportBadConfig(name, e.what());
        return std::nullopt;
    }
}

void ReportBadConfig(std::string_view name, std::string_view reason) {
    kLog.Error("the event asset {} does not read ({}): the event keeps the values it has", name, reason);
}

}  // namespace cv
