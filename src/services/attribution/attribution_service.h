#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/service_mode.h"

namespace cv {

struct AttributionRevenue {
    double amount = 0;
    std::string currency;
};

// The attribution service: started once with the app's token, then events by token and ad revenue
// by source. A send may throw when the service is broken.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Start(std::string_view appToken) = 0;
    virtual void TrackEvent(std::string_view token, std::optional<AttributionRevenue> revenue = std::nullopt) = 0;
    virtual void TrackAdRevenue(std::string_view source, const AttributionRevenue& revenue) = 0;

    ServiceMode mode = ServiceMode::Ok;
};

}  // namespace cv
