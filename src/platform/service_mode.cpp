/*
 * Turns a ServiceMode into its word and back; parsing compares with ServiceModeName's own results,
 * so each word is spelled once.
 */
#include "platform/service_mode.h"

namespace cv {

std::string_view ServiceModeName(ServiceMode mode) {
    switch (mode) {
        case ServiceMode::Ok:
            return "ok";
        case ServiceMode::Fail:
            return "fail";
        case ServiceMode::Hang:
            return "hang";
    }
    return "ok";
}

std::optional<ServiceMode> ParseServiceMode(std::string_view text) {
    // A new mode must join this list to be parsed. Matching is exact: "OK" gives nullopt.
    for (ServiceMode mode : {ServiceMode::Ok, ServiceMode::Fail, ServiceMode::Hang}) {
        if (text == ServiceModeName(mode)) return mode;
    }
    return std::nullopt;
}

}  // namespace cv
