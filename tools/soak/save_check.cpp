/*
 * Reduces a save's two preference tables to one 64-bit digest and checks the game table for
 * faults, which are returned as text. CheckSave opens a save folder, collects the notices raised
 * while opening, then runs StateFaults and Digest on the tables it loaded. Those two read only the
 * tables passed in, so they also work on a running game's preferences.
 */
#include "save_check.h"

#include <fmt/format.h>

#include <bit>
#include <nlohmann/json.hpp>

#include "core/prefs/key_utils.h"
#include "platform/notices.h"
#include "platform/preferences.h"

namespace cv::soak {

namespace {

// FNV-1a, 64 bits: enough to tell the states of one run apart.
struct Hasher {
    uint64_t value = 1469598103934665603ull;
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) {
            value ^= c;
            value *= 1099511628211ull;
        }
        // A separator, so that "ab" + "c" and "a" + "bc" differ.
        value ^= 0xff;
        value *= 1099511628211ull;
    }
};

// The result depends on the order in which Values() yields entries: equal contents give equal
// digests only if that order is the same.
void AddTable(Hasher& hash, const PreferenceTable& table) {
    for (const auto& [key, value] : table.Values()) {
        hash.Add(key);
        if (const auto* number = std::get_if<int32_t>(&value)) {
            // The leading letter keeps types apart: the integer 5 adds "i5", the string "5" adds
            // "s" and then "5".
            hash.Add(fmt::format("i{}", *number));
        } else if (const auto* real = std::get_if<float>(&value)) {
            // Hashes the exact bits, so no rounding hides a change: 1.0f adds "f3f800000", and
            // 0.0f differs from -0.0f.
            hash.Add(fmt::format("f{:08x}", std::bit_cast<uint32_t>(*real)));
        } else {
            hash.Add("s");
            hash.Add(std::get<std::string>(value));
        }
    }
}

bool LooksLikeRecord(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && (text[first] == '{' || text[first] == '[');
}

void NotNegative(const nlohmann::json& record, std::string_view key, std::string_view member,
                 std::vector<std::string>& faults) {
    // The lookup below is on a const value, where a missing key is undefined behaviour, so
    // presence is tested first.
    if (!record.is_object() || !record.contains(member)) return;
    const auto& value = record[std::string(member)];
    if (value.is_number() && value.get<double>() < 0)
        faults.push_back(fmt::format("{}.{} is negative: {}", key, member, value.dump()));
}

}  // namespace

uint64_t Digest(const PreferenceTable& game, const PreferenceTable& shared) {
    Hasher hash;
    AddTable(hash, game);
    // Marks the boundary: without it, an entry moved from the end of one table to the start of the
    // other would leave the digest unchanged.
    hash.Add("shared");
    AddTable(hash, shared);
    return hash.value;
}

std::vector<std::string> StateFaults(const PreferenceTable& game) {
    std::vector<std::string> faults;
    for (const auto& [key, value] : game.Values()) {
        const auto* text = std::get_if<std::string>(&value);
        // Tested before the value's type, so such a key is reported whatever it holds.
        if (key.ends_with(".unreadable")) {
            faults.push_back(fmt::format("{} holds a record the game could not read back", key));
            continue;
        }
        if (!text || !LooksLikeRecord(*text)) continue;
        // With exceptions off, bad text gives a discarded value, and the loop goes on to report
        // faults in later keys.
        auto record = nlohmann::json::parse(*text, nullptr, false);
        if (record.is_discarded()) {
            faults.push_back(fmt::format("{} is not JSON: {:.80}", key, *text));
            continue;
        }
        if (key == KeyUtils::PlayerInventoryData) {
            for (std::string_view member : {"coin", "ticket", "spinTicket"}) NotNegative(record, key, member, faults);
            if (record.is_object() && record.contains("boosterDictionary") && record["boosterDictionary"].is_object())
                for (const auto& [booster, count] : record["boosterDictionary"].items())
                    if (count.is_number() && count.get<double>() < 0)
                        faults.push_back(fmt::format("{} booster {} is negative: {}", key, booster, count.dump()));
        } else if (key == KeyUtils::LiveData) {
            NotNegative(record, key, "liveCurrent", faults);
        }
    }
    return faults;
}

SaveCheck CheckSave(const std::filesystem::path& dataFolder) {
    SaveCheck check;
    Notices notices;
    try {
        Preferences prefs(dataFolder, notices);
        while (auto notice = notices.Next()) check.faults.push_back("the save raised a notice: " + notice->text);
        auto faults = StateFaults(prefs.Game());
        check.faults.insert(check.faults.end(), faults.begin(), faults.end());
        check.digest = Digest(prefs.Game(), prefs.Shared());
    } catch (const std::exception& e) {
        // An exception before the digest is assigned leaves it at 0, so read `faults` before
        // comparing digests.
        check.faults.push_back(fmt::format("the save did not open: {}", e.what()));
    }
    return check;
}

}  // namespace cv::soak
