#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "services/analytics/analytics_service.h"

namespace cv {

// One event parameter with its printable form.
struct LoggableParameter {
    LoggableParameter(std::string parameterName, std::string parameterValue);
    LoggableParameter(std::string parameterName, int64_t parameterValue);
    LoggableParameter(std::string parameterName, double parameterValue);

    std::string log;
    AnalyticsParameter parameter;
};

// What a resource change reports. The field names are the event's parameter names.
struct ResourceCostCenter {
    std::string resource_currency;
    int32_t amount = 0;
    int32_t ballance = 0;
    std::string item;
    std::string item_type;
    std::string booster;
};

// A product of the store as a purchase reports it.
struct StoreProduct {
    std::string storeId;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

// What one network's ad paid: an amount in millionths of the currency unit.
struct AdmobPaidValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

// What the other network's impression paid, in US dollars.
struct IronSourceImpression {
    std::string adNetwork;
    std::string adUnit;
    std::optional<double> revenue;
};

}  // namespace cv
