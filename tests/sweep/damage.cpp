/*
 * Turns a sound value into a damaged one for the sweep and leaves the writing to the caller.
 * DamagedStored works on the typed value of a saved key and DamagedRemote on the text of a remote
 * one; both return nothing when the key is to be deleted. For Negative and Huge, a saved text that
 * parses as a JSON object or array has its numbers changed in the parsed tree and is dumped again,
 * while other saved texts and remote texts go through the digit scanner. No state is kept, so the
 * same input gives the same damage.
 */
#include "damage.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace cv::sweep {

namespace {

using Json = nlohmann::ordered_json;

constexpr int32_t kHuge = std::numeric_limits<int32_t>::max();

// Every number of a record, made negative or huge; texts, flags and keys stay as they are.
void DamageNumbers(Json& json, bool huge) {
    // Iterating an object yields its values by reference, so nested records change in place and
    // their keys stay.
    if (json.is_object() || json.is_array()) {
        for (auto& item : json) DamageNumbers(item, huge);
    } else if (json.is_number_integer()) {
        // Parsed integers without a minus are held as unsigned and take kHuge here, so 5 turns
        // into -2147483647 when made negative, while -5 stays -5.
        int64_t n = json.is_number_unsigned() ? static_cast<int64_t>(kHuge) : json.get<int64_t>();
        json = huge ? int64_t{kHuge} : (n == 0 ? int64_t{-1} : -(n < 0 ? -n : n));
    } else if (json.is_number_float()) {
        double n = json.get<double>();
        json = huge ? 3.0e38 : (n == 0 ? -1.0 : -(n < 0 ? -n : n));
    }
}

// A text of numbers such as "5,30,900,15": each number negated or made huge. A text with no digit gets
// one of its own, so the damage always changes it.
std::string DamageDigits(const std::string& text, bool huge) {
    std::string out;
    bool any = false;
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        any = true;
        // The sign was copied to out before its digits, so -5 stays -5 instead of becoming --5,
        // and "5,30" becomes "-5,-30".
        bool negative = !out.empty() && out.back() == '-';
        if (huge) {
            out += std::to_string(kHuge);
        } else if (negative) {
            out += text.substr(i, end - i);
        } else {
            out += '-';
            out += text.substr(i, end - i);
        }
        i = end;
    }
    // The text is replaced, not extended: "abc" becomes "-1".
    if (!any) out = huge ? std::to_string(kHuge) : "-1";
    return out;
}

std::string Cut(const std::string& text) {
    return text.size() < 2 ? std::string() : text.substr(0, text.size() / 2);
}

}  // namespace

std::string_view DamageName(Damage damage) {
    switch (damage) {
        case Damage::Missing:
            return "missing";
        case Damage::Empty:
            return "empty";
        case Damage::Cut:
            return "cut short";
        case Damage::WrongType:
            return "wrong type";
        case Damage::Negative:
            return "negative";
        case Damage::Huge:
            return "huge";
    }
    return "?";
}

std::optional<PreferenceValue> DamagedStored(const PreferenceValue& value, Damage damage) {
    if (damage == Damage::Missing) return std::nullopt;
    if (const auto* number = std::get_if<int32_t>(&value)) {
        switch (damage) {
            case Damage::Empty:
                return std::string();
            case Damage::Cut:
                return *number / 10;
            case Damage::WrongType:
                return std::string("wrong");
            case Damage::Negative:
                // Only positive numbers are negated, so the lowest int32_t, whose negation would
                // overflow, passes through as it is.
                return *number == 0 ? -1 : (*number < 0 ? *number : -*number);
            default:
                return kHuge;
        }
    }
    if (const auto* number = std::get_if<float>(&value)) {
        switch (damage) {
            case Damage::Empty:
                return std::string();
            case Damage::Cut:
                return *number / 10;
            case Damage::WrongType:
                return std::string("wrong");
            case Damage::Negative:
                return *number == 0 ? -1.f : (*number < 0 ? *number : -*number);
            default:
                return 3.0e38f;
        }
    }
    const std::string& text = std::get<std::string>(value);
    // With exceptions off, text that is not JSON comes back discarded. "5" does parse, but is
    // neither object nor array, so it too goes to the digit scanner.
    Json json = Json::parse(text, nullptr, false);
    bool record = !json.is_discarded() && (json.is_object() || json.is_array());
    switch (damage) {
        case Damage::Empty:
            return std::string();
        case Damage::Cut:
            return Cut(text);
        case Damage::WrongType:
            return int32_t{7};
        case Damage::Negative:
        case Damage::Huge:
            if (record) {
                DamageNumbers(json, damage == Damage::Huge);
                return json.dump();
            }
            return DamageDigits(text, damage == Damage::Huge);
        default:
            return std::nullopt;
    }
}

std::optional<std::string> DamagedRemote(const std::string& text, Damage damage) {
    switch (damage) {
        case Damage::Missing:
            return std::nullopt;
        case Damage::Empty:
            return std::string();
        case Damage::Cut:
            // Half of one character is nothing, which would repeat Empty, so "1," is used: a list
            // broken off after its comma. "5,30,900,15" has 11 characters and keeps the first 5,
            // "5,30,".
            return text.size() < 2 ? std::string("1,") : Cut(text);
        case Damage::WrongType:
            // Words where numbers are read, or an object where a list is.
            return std::string(R"({"x":"y"})");
        case Damage::Negative:
            return DamageDigits(text, false);
        case Damage::Huge:
            return DamageDigits(text, true);
    }
    return std::nullopt;
}

}  // namespace cv::sweep
