/*
 * Builds one JSON object for each attribution call and appends it to a file. Start, TrackEvent and
 * TrackAdRevenue only choose the fields; Write checks the service mode, adds the time and appends,
 * so a failing or hanging mode acts on all three alike.
 */
#include "services/attribution/local_attribution.h"

#include <chrono>
#include <stdexcept>

#include <fmt/chrono.h>

namespace cv {

void LocalAttribution::Write(const nlohmann::ordered_json& line) {
    if (mode == ServiceMode::Fail) throw std::runtime_error("the attribution service is failing");
    if (mode == ServiceMode::Hang) return;
    // The time goes in first so that it leads the line in this insertion-ordered type; the update
    // below adds the caller's fields after it.
    nlohmann::ordered_json stamped;
    stamped["time"] = fmt::format("{:%Y-%m-%dT%H:%M:%S}Z",
                                  std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()));
    stamped.update(line);
    file.Append(stamped);
}

void LocalAttribution::Start(std::string_view appToken) {
    // The app token says which app this is; it is no secret, but there is no reason to repeat it.
    Write({{"start", true}, {"has_app_token", !appToken.empty()}});
    // Reached only when Write did not throw, so a failing service leaves the flag as it was.
    started = true;
}

void LocalAttribution::TrackEvent(std::string_view token, std::optional<AttributionRevenue> revenue) {
    nlohmann::ordered_json line{{"event", token}};
    if (revenue) {
        line["revenue"] = revenue->amount;
        line["currency"] = revenue->currency;
    }
    Write(line);
}

void LocalAttribution::TrackAdRevenue(std::string_view source, const AttributionRevenue& revenue) {
    Write({{"ad_revenue", source}, {"revenue", revenue.amount}, {"currency", revenue.currency}});
}

}  // namespace cv
