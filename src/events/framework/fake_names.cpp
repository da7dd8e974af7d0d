/*
 * Makes names for generated opponents out of name lists stored as JSON. NameStorage::Load reads
 * the store, GetListNames joins its lists into one pool, and CreatFakePlayer draws from that pool,
 * adds a number, cuts the result to the limit and redraws repeats. GenerateFakeUser::Generate runs
 * these steps in order and hands the names to the callback.
 */
#include "events/framework/fake_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "platform/random.h"

namespace cv {

namespace {

constexpr LogTag kLog{"names"};
// Draws of an already used name before a repeat is let through: a small pool must still end.
constexpr int kRedraws = 64;

// A file that cannot be opened gives nothing without a log line, while one that does not parse is
// logged here; the callers then add their own message for both cases.
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const std::exception& e) {
        kLog.Warn("{} does not read: {}", file.string(), e.what());
        return std::nullopt;
    }
}

// The text cut into its characters (UTF-8 sequences), so that a cut never splits one.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        // The first byte tells the length: below 0xC0 it is 1, from 0xC0 it is 2, from 0xE0 it is
        // 3 and from 0xF0 it is 4. A stray continuation byte therefore counts as a character of
        // its own.
        size_t length = 1;
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        // A sequence cut off by the end of the text takes just the bytes that are left, so `i`
        // never passes the end.
        length = std::min(length, text.size() - i);
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

// Takes both parameters by value: the routine resumes after Generate has returned and must own the
// names and the callback until then.
Routine Deliver(std::vector<std::string> names, GenerateFakeUser::Names done) {
    co_await NextFrame();
    done(std::move(names));
}

}  // namespace

std::filesystem::path GenerateFakeUser::Folder() {
    return Layouts::DataRoot() / "events";
}

std::optional<NameStorage> NameStorage::Load(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / (std::string(kPath) + ".json");
    std::optional<nlohmann::json> json = ReadJson(file);
    if (!json || !json->is_object()) {
        kLog.Error("no name store at {}: the generated opponents have no names", file.string());
        return std::nullopt;
    }
    NameStorage store;
    try {
        store.limitLenght = json->value("limitLenght", 0);
        // List names are relative to the store's folder. An entry that is not a text throws, and
        // the whole store is then refused rather than loaded in part.
        for (const auto& list : json->value("USING_LIST", nlohmann::json::array()))
            store.USING_LIST.push_back(folder / list.get<std::string>());
    } catch (const std::exception& e) {
        kLog.Error("the name store {} does not read: {}", file.string(), e.what());
        return std::nullopt;
    }
    return store;
}

std::vector<std::string> NameStorage::GetListNames() const {
    std::vector<std::string> names;
    for (const std::filesystem::path& list : USING_LIST) {
        std::optional<nlohmann::json> json = ReadJson(list);
        if (!json || !json->is_array()) {
            kLog.Warn("the name list {} is not a list of names: skipped", list.string());
            continue;
        }
        // Entries that are empty or not texts are left out one by one; the rest of the list is
        // still used.
        for (const auto& name : *json)
            if (name.is_string() && !name.get<std::string>().empty()) names.push_back(name.get<std::string>());
    }
    return names;
}

void NameStorage::Generate(int count, Random& random) const {
    kLog.Error("loading");
    std::vector<std::string> names = GenerateFakeUser::CreatFakePlayer(GetListNames(), count, limitLenght, random);
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : "\n") + name;
    kLog.Error("{}", joined);
}

bool GenerateFakeUser::Generate(Component* host, int count, Random& random, Names done) {
    std::optional<NameStorage> store = NameStorage::Load(Folder());
    if (!store) return false;
    std::vector<std::string> pool = store->GetListNames();
    if (pool.empty()) {
        kLog.Error("the name store holds no names: no opponents are made");
        return false;
    }
    // The names are drawn now, so `random` is not used after this call returns; only the delivery
    // waits for a frame. With a host, true is returned before `done` has run.
    std::vector<std::string> names = CreatFakePlayer(pool, count, store->limitLenght, random);
    if (host)
        host->Start(Deliver(std::move(names), std::move(done)));
    else
        done(std::move(names));
    return true;
}

std::vector<std::string> GenerateFakeUser::CreatFakePlayer(const std::vector<std::string>& names, int count, int limit,
                                                           Random& random) {
    std::vector<std::string> out;
    if (names.empty()) return out;
    for (int i = 0; i < count; ++i) {
        std::string name;
        // Up to 65 draws for each name, the first and 64 redraws. If all of them repeat, the last
        // one is kept, so the result has `count` names even when the pool and limit allow fewer
        // different ones.
        for (int draw = 0; draw <= kRedraws; ++draw) {
            const std::string& base = names[static_cast<size_t>(random.Range(0, static_cast<int32_t>(names.size())))];
            // The repeat check must follow the cut, since two different names can become equal
            // once characters are removed.
            name = ChangeNameDependLimit(base + std::to_string(random.Range(1000, 9999)), limit, random);
            if (std::find(out.begin(), out.end(), name) == out.end()) break;
        }
        out.push_back(std::move(name));
    }
    return out;
}

std::string GenerateFakeUser::ChangeNameDependLimit(std::string name, int limit, Random& random) {
    if (limit <= 0) return name;
    std::vector<std::string> characters = Characters(name);
    // The limit itself is not allowed: with a limit of 12, a 13-character name loses two
    // characters and ends at 11. A limit of 1 leaves an empty name.
    while (static_cast<int>(characters.size()) >= limit) {
        // Range leaves out its upper end, so the index is valid. The appended digits can be
        // removed as well as the letters.
        characters.erase(characters.begin() + random.Range(0, static_cast<int32_t>(characters.size())));
    }
    std::string out;
    for (const std::string& character : characters) out += character;
    return out;
}

}  // namespace cv
