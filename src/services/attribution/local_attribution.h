#pragma once
#include <filesystem>

#include "services/attribution/attribution_service.h"
#include "services/json_lines_file.h"

namespace cv {

// Attribution as lines of attribution.jsonl: the start, each event with its token and revenue, and
// each ad-revenue record.
class LocalAttribution final : public AttributionService {
public:
    static constexpr std::string_view kFileName = "attribution.jsonl";

    explicit LocalAttribution(std::filesystem::path file) : file(std::move(file)) {}

    void Start(std::string_view appToken) override;
    void TrackEvent(std::string_view token, std::optional<AttributionRevenue> revenue) override;
    void TrackAdRevenue(std::string_view source, const AttributionRevenue& revenue) override;

    JsonLinesFile file;
    bool started = false;

private:
    void Write(const nlohmann::ordered_json& line);
};

}  // namespace cv
