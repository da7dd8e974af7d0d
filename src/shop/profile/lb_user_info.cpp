/*
 * Turns player records into JSON text and back. Writing fills an ordered object, so members come
 * out in the order they are assigned. Reading goes through Parse, which accepts nothing but an
 * object, and then through one Take for each member. The helpers for the nested extra part serve
 * both the whole record and the functions that handle that part alone.
 */
#include "shop/profile/lb_user_info.h"

#include <nlohmann/json.hpp>

namespace cv {

namespace {

using Json = nlohmann::ordered_json;

Json ExtraJson(const EXTRA_INFO& extra) {
    return Json{{"ava", extra.ava}};
}

void Take(const Json& object, const char* member, std::string& out) {
    auto found = object.find(member);
    // A null counts as a missing member: out keeps the value the caller gave it.
    if (found == object.end() || found->is_null()) return;
    if (!found->is_string()) throw UserInfoFormatError(std::string(member) + " is not a text");
    out = found->get<std::string>();
}

void Take(const Json& object, const char* member, int32_t& out) {
    auto found = object.find(member);
    if (found == object.end() || found->is_null()) return;
    if (!found->is_number_integer()) throw UserInfoFormatError(std::string(member) + " is not a whole number");
    // Large positive numbers are compared unsigned, because 18446744073709551615 turned into a
    // signed value would be -1 and pass. 2147483647 is accepted, 2147483648 is not.
    bool inRange = found->is_number_unsigned()
                       ? found->get<uint64_t>() <= uint64_t(INT32_MAX)
                       : found->get<int64_t>() >= INT32_MIN && found->get<int64_t>() <= INT32_MAX;
    if (!inRange) throw UserInfoFormatError(std::string(member) + " is out of range");
    out = static_cast<int32_t>(found->get<int64_t>());
}

Json Parse(std::string_view text) {
    // Exceptions are off, so broken JSON reaches the caller as UserInfoFormatError and not as the
    // library's own error.
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) throw UserInfoFormatError("not JSON");
    if (!json.is_object()) throw UserInfoFormatError("not a JSON object");
    return json;
}

EXTRA_INFO ExtraFrom(const Json& object) {
    EXTRA_INFO extra;
    Take(object, "ava", extra.ava);
    return extra;
}

}  // namespace

LB_UserInfo::LB_UserInfo(std::string id_, std::string name_, std::string country_, int32_t score_,
                         std::string_view extraJson)
    : id(std::move(id_)), name(std::move(name_)), country(std::move(country_)), score(score_) {
    // A malformed text makes the constructor throw UserInfoFormatError, so whoever builds rows
    // must be ready to catch it.
    if (!extraJson.empty()) extra = ReadExtra(extraJson);
}

std::string WriteUserInfo(const LB_UserInfo& info) {
    Json json = Json::object();
    json["id"] = info.id;
    json["name"] = info.name;
    json["country"] = info.country;
    json["score"] = info.score;
    json["frame"] = info.frame;
    json["extra"] = ExtraJson(info.extra);
    // Names are kept as typed; invalid UTF-8 is replaced rather than refused, so a save never fails.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string WriteExtra(const EXTRA_INFO& extra) {
    // Avatar 4 gives {"ava":4}.
    return ExtraJson(extra).dump();
}

LB_UserInfo ReadUserInfo(std::string_view text) {
    Json json = Parse(text);
    LB_UserInfo info;
    Take(json, "id", info.id);
    Take(json, "name", info.name);
    Take(json, "country", info.country);
    Take(json, "score", info.score);
    Take(json, "frame", info.frame);
    auto extra = json.find("extra");
    // A null extra is treated like a missing one and leaves avatar 0.
    if (extra != json.end() && !extra->is_null()) {
        if (!extra->is_object()) throw UserInfoFormatError("extra is not an object");
        info.extra = ExtraFrom(*extra);
    }
    return info;
}

EXTRA_INFO ReadExtra(std::string_view text) {
    return ExtraFrom(Parse(text));
}

}  // namespace cv
