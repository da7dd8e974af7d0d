#pragma once
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/math.h"

namespace cv {

// A board data file that does not have the shape of its record.
struct BoardFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Three floats of a layout: a position, a scale, or Euler angles in degrees.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vec3&) const = default;
};

// The stored form of layouts and board catalogues, for records described with BOOST_DESCRIBE_STRUCT:
// an object of the members by name in declaration order; enumerations as their fixed numbers (layouts
// outlive renames), vectors as {"x","y"[,"z"]}, colours as "#rrggbbaa", lists as arrays, an absent reference as null.
// Reading leaves a member the text lacks at its default, and throws BoardFormatError naming where it broke.
namespace board_json {

using Json = nlohmann::ordered_json;

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return Json{{"x", value.x}, {"y", value.y}};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return Json{{"x", value.x}, {"y", value.y}, {"z", value.z}};
    } else if constexpr (std::is_same_v<T, Color>) {
        uint32_t rgba = value.ToRgba8();
        char text[10];
        std::snprintf(text, sizeof text, "#%08x", rgba);
        return std::string(text);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(Write(item));
        return array;
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : Json(nullptr);
    } else {
        static_assert(Described<T>, "a board record must be described");
        Json object = Json::object();
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
            [&](auto member) { object[member.name] = Write(value.*member.pointer); });
        return object;
    }
}

inline float Number(const Json& json, const std::string& where) {
    if (!json.is_number()) throw BoardFormatError(where + " is not a number");
    // Past a float's range a number would read as infinity, which no board can place nor write back.
    double value = json.get<double>();
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) throw BoardFormatError(where + " is out of range");
    return static_cast<float>(value);
}

template <class T>
void Read(const Json& json, T& out, const std::string& where);

// A value that is present (not null).
template <class T>
void ReadValue(const Json& json, T& out, const std::string& where) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) throw BoardFormatError(where + " is not true or false");
        out = json.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!json.is_number_integer()) throw BoardFormatError(where + " is not a whole number");
        out = json.get<int>();
    } else if constexpr (std::is_same_v<T, float>) {
        out = Number(json, where);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) throw BoardFormatError(where + " is not a text");
        out = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, Color>) {
        if (!json.is_string() || !Color::Parse(json.get<std::string>(), out))
            throw BoardFormatError(where + " is not a colour");
    } else if constexpr (std::is_enum_v<T>) {
        if (!json.is_number_integer()) throw BoardFormatError(where + " is not an enumeration number");
        out = static_cast<T>(json.get<int>());
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        if (!json.is_object()) throw BoardFormatError(where + " is not a vector");
        if (auto x = json.find("x"); x != json.end()) out.x = Number(*x, where + ".x");
        if (auto y = json.find("y"); y != json.end()) out.y = Number(*y, where + ".y");
        if constexpr (std::is_same_v<T, Vec3>)
            if (auto z = json.find("z"); z != json.end()) out.z = Number(*z, where + ".z");
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) throw BoardFormatError(where + " is not a list");
        out.clear();
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            Read(json[i], item, where + "[" + std::to_string(i) + "]");
            out.push_back(std::move(item));
        }
    } else {
        static_assert(Described<T>, "a board record must be described");
        if (!json.is_object()) throw BoardFormatError(where + " is not an object");
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto member) {
            auto found = json.find(member.name);
            if (found != json.end()) Read(*found, out.*member.pointer, where + "." + member.name);
        });
    }
}

template <class T>
void Read(const Json& json, T& out, const std::string& where) {
    if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type value{};
        ReadValue(json, value, where);
        out = std::move(value);
    } else if (!json.is_null()) {
        ReadValue(json, out, where);
    }
}

}  // namespace board_json
}  // namespace cv
