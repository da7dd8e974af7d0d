#pragma once
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/save/insertion_map.h"
#include "core/save/save_time.h"

namespace cv {

// A stored record that does not have the shape of its type.
struct SaveFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The stored form of save records, for any record described with BOOST_DESCRIBE_STRUCT: a JSON object
// of its public members by name in declaration order; integers as numbers, flags as true or false,
// maps as objects keyed by an enumeration's name or an integer's decimal text, date-times as local
// ISO 8601 texts with the offset. Reading leaves a member that the text lacks (or holds as null) at
// the value the record has when default-constructed.
namespace save_json {

using Json = nlohmann::ordered_json;

template <class T>
Json Write(const T& value, const Zone& zone);
template <class T>
void Read(const Json& json, T& out, const Zone& zone, const std::string& where);

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
        const char* name = boost::describe::enum_to_string(key, nullptr);
        if (!name) throw SaveFormatError("an enumeration key with no name");
        return name;
    } else {
        return std::to_string(key);
    }
}

template <class K>
K KeyValue(const std::string& text, const std::string& where) {
    if constexpr (std::is_enum_v<K>) {
        K key{};
        if (!boost::describe::enum_from_string(text.c_str(), key))
            throw SaveFormatError(where + ": unknown key \"" + text + "\"");
        return key;
    } else {
        K key{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (error != std::errc{} || end != text.data() + text.size())
            throw SaveFormatError(where + ": key \"" + text + "\" is not a number");
        return key;
    }
}

template <class T>
Json Write(const T& value, const Zone& zone) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t>) {
        return value;
    } else if constexpr (std::is_same_v<T, SaveTime>) {
        return FormatSaveTime(value, zone);
    } else if constexpr (Described<T>) {
        Json object = Json::object();
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
            [&](auto member) { object[member.name] = Write(value.*member.pointer, zone); });
        return object;
    } else {
        Json object = Json::object();
        for (const auto& [key, item] : value.entries) object[KeyText(key)] = Write(item, zone);
        return object;
    }
}

template <class T>
void Read(const Json& json, T& out, const Zone& zone, const std::string& where) {
    if (json.is_null()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) throw SaveFormatError(where + " is not true or false");
        out = json.get<bool>();
    } else if constexpr (std::is_same_v<T, int32_t>) {
        if (!json.is_number_integer()) throw SaveFormatError(where + " is not a whole number");
        int64_t wide =
            json.is_number_unsigned() && json.get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX : json.get<int64_t>();
        if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
            throw SaveFormatError(where + " is out of range");
        out = static_cast<int32_t>(wide);
    } else if constexpr (std::is_same_v<T, SaveTime>) {
        if (!json.is_string()) throw SaveFormatError(where + " is not a date-time text");
        auto moment = ParseSaveTime(json.get_ref<const std::string&>(), zone);
        if (!moment) throw SaveFormatError(where + " is not a date-time");
        out = *moment;
    } else if constexpr (Described<T>) {
        if (!json.is_object()) throw SaveFormatError(where + " is not an object");
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto member) {
            auto found = json.find(member.name);
            if (found != json.end()) Read(*found, out.*member.pointer, zone, where + "." + member.name);
        });
    } else {
        if (!json.is_object()) throw SaveFormatError(where + " is not an object");
        out.entries.clear();
        for (const auto& [text, item] : json.items()) {
            using Key = typename std::remove_cvref_t<decltype(out.entries.front().first)>;
            using Value = typename std::remove_cvref_t<decltype(out.entries.front().second)>;
            Value value{};
            Read(item, value, zone, std::string(where).append(".").append(text));
            out[KeyValue<Key>(text, where)] = std::move(value);
        }
    }
}

}  // namespace save_json
}  // namespace cv
