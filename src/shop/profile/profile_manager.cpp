/*
 * Holds the catalogue of countries, avatars, frames, medals and gift boxes and answers lookups in
 * it. Place adds the manager under a node and loads the JSON catalogue into plain lists; OnStarted
 * then pairs names with flags in libs, which the flag and region lookups search, and initialises
 * UserData. One manager is registered in each World, where Instance finds it. Picture getters
 * answer a bad index with a substitute or null, while GetUnlockInfo throws.
 */
#include "shop/profile/profile_manager.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/widgets/reward_icons.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "home/spin/spin_controller.h"
#include "platform/log.h"
#include "platform/random.h"
#include "shop/profile/user_data.h"

namespace cv {

namespace {

constexpr LogTag kLog{"ProfileManager"};

// Kept in the World's statics and not in a global, so each World has its own manager.
struct ProfileStatics {
    Ref<ProfileManager> instance;
};

const SpriteFrame* SpriteNamed(const nlohmann::json& name, const std::string& where) {
    if (!name.is_string()) throw std::runtime_error(where + " is not a sprite name");
    AssetStore* store = AssetStore::Find();
    // With no asset store the picture is null and loading goes on; only a name that is not a text
    // is an error.
    return store ? store->TrySprite(name.get<std::string>()) : nullptr;
}

std::vector<const SpriteFrame*> Sprites(const nlohmann::json& list, const std::string& where) {
    if (!list.is_array()) throw std::runtime_error(where + " is not a list of sprites");
    std::vector<const SpriteFrame*> sprites;
    sprites.reserve(list.size());
    // The position goes into the error text: a bad third medal is reported as medals[2].
    for (size_t i = 0; i < list.size(); ++i) sprites.push_back(SpriteNamed(list[i], fmt::format("{}[{}]", where, i)));
    return sprites;
}

UnlockInfo ReadUnlock(const nlohmann::json& rule, const std::string& where) {
    if (!rule.is_object()) throw std::runtime_error(where + " is not an unlock rule");
    UnlockInfo info;
    // A rule without a type is Free; a missing price is 0 and a missing message is empty. A type
    // or message that is not a text makes value() throw a JSON exception, which LoadCatalogue
    // turns into a runtime_error.
    std::string type = rule.value("type", "Free");
    // The text must match an enumerator exactly, case included: "Coin" is known, "coin" is not.
    bool known = boost::describe::enum_from_string(type.c_str(), info.type);
    if (!known) throw std::runtime_error(fmt::format("{}: \"{}\" is not Free, Coin, Ads, IAP or Special", where, type));
    info.price = rule.value("price", 0);
    info.unlockMess = rule.value("unlockMess", "");
    if (info.type == UnlockType::Coin && info.price <= 0)
        throw std::runtime_error(where + ": a coin item needs a price above 0");
    return info;
}

// The avatars or frames: each a sprite with its unlock rule.
void ReadItems(const nlohmann::json& list, const std::string& where, std::vector<const SpriteFrame*>& sprites,
               std::vector<UnlockInfo>& infos) {
    // An empty list is refused because LoadCatalogue looks at rule 0 of both lists without a size
    // check.
    if (!list.is_array() || list.empty()) throw std::runtime_error(where + " is not a list of items");
    sprites.clear();
    infos.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        std::string item = fmt::format("{}[{}]", where, i);
        // Each pass adds one sprite and one rule, so the same index finds both for an item, even
        // when the sprite is null.
        sprites.push_back(SpriteNamed(list[i].at("sprite"), item + ".sprite"));
        infos.push_back(ReadUnlock(list[i].at("unlock"), item + ".unlock"));
    }
}

// Tries index, then fallback, then a shared empty value, so there is something to refer to
// whatever the index. In a list of 5, index 7 with fallback 1 gives element 1; with fallback -1 it
// gives the empty value, which is null for a sprite. The reference into the list holds only until
// the list changes.
template <class T>
const T& Bounded(const std::vector<T>& list, int index, int fallback) {
    static const T none{};
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)];
    if (fallback >= 0 && fallback < static_cast<int>(list.size())) return list[static_cast<size_t>(fallback)];
    return none;
}

}  // namespace

// Null when there is no current World or no manager is registered in it, so callers have to test
// the result.
ProfileManager* ProfileManager::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<ProfileStatics>().instance.TryGet() : nullptr;
}

ProfileManager& ProfileManager::Place(Node& main) {
    auto& manager = main.AddChild("ProfileManager").Add<ProfileManager>();
    // A bad catalogue is logged and the manager stays in place. The getters cope with empty lists,
    // so the game goes on without these pictures.
    try {
        manager.LoadCatalogue(DefaultCatalogue());
    } catch (const std::exception& e) {
        kLog.Error("{}", e.what());
    }
    return manager;
}

std::filesystem::path ProfileManager::DefaultCatalogue() {
    return Layouts::DataRoot() / "profile" / "catalogue.json";
}

void ProfileManager::LoadCatalogue(const std::filesystem::path& file) {
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path);
        if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
        // Parse errors are not thrown here but show up as a discarded value, so the message below
        // can name the file.
        nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded() || !json.is_object())
            throw std::runtime_error(fmt::format("{}: is not a JSON object", path.string()));
        return json;
    };
    const std::string where = file.string();
    try {
        nlohmann::json catalogue = read(file);
        // The countries file is named relative to the catalogue's own folder, not to the working
        // directory.
        nlohmann::json countries = read(file.parent_path() / catalogue.at("countries").get<std::string>());
        std::vector<std::string> names, codes;
        std::vector<const SpriteFrame*> flags;
        for (const auto& country : countries.at("countries")) {
            // Names and codes are stored in upper case, so lookups can upper-case their argument
            // and compare with ==.
            names.push_back(Upper(country.at("name").get<std::string>()));
            codes.push_back(Upper(country.at("code").get<std::string>()));
            flags.push_back(SpriteNamed(country.at("flag"), where + " flag of " + names.back()));
        }
        // Country 1 is the substitute in GetCountry and GetFlagWithIndex, so it has to exist.
        if (names.size() < 2) throw std::runtime_error(where + ": the catalogue needs at least two countries");
        std::vector<const SpriteFrame*> avatars, frames;
        std::vector<UnlockInfo> avatarRules, frameRules;
        ReadItems(catalogue.at("avatars"), where + " avatars", avatars, avatarRules);
        ReadItems(catalogue.at("frames"), where + " frames", frames, frameRules);
        // Avatar 0 and frame 0 are everyone's from the start.
        if (avatarRules[0].type != UnlockType::Free || frameRules[0].type != UnlockType::Free)
            throw std::runtime_error(where + ": avatar 0 and frame 0 must be Free");
        std::vector<const SpriteFrame*> medalSprites = Sprites(catalogue.at("medals"), where + " medals");
        std::vector<const SpriteFrame*> gifts = Sprites(catalogue.at("giftsGoldenCups"), where + " giftsGoldenCups");
        // GetGoldcupGiftSpr relies on a box at index 3.
        if (medalSprites.size() != 3 || gifts.size() != 4)
            throw std::runtime_error(where + ": want 3 medals and 4 gift boxes");

        // Members change only after every check above has passed, and the one read that can still
        // fail comes first. A bad file therefore leaves the previous catalogue whole.
        defaultCountry = catalogue.at("defaultCountry").get<std::string>();
        countryNames = std::move(names);
        countryCodes = std::move(codes);
        countryFlags = std::move(flags);
        avaSprites = std::move(avatars);
        avaInfos = std::move(avatarRules);
        frameSprites = std::move(frames);
        frameInfos = std::move(frameRules);
        medals = std::move(medalSprites);
        giftsGoldenCups = std::move(gifts);
    } catch (const nlohmann::json::exception& e) {
        // A missing or mistyped member thus reaches the caller as the same runtime_error as a
        // failed check, with the path in front.
        throw std::runtime_error(fmt::format("{}: {}", where, e.what()));
    }
}

void ProfileManager::OnCreated() {
    auto& statics = GetWorld().Statics<ProfileStatics>();
    // The first manager wins. A later one destroys its own node and sets duplicate_, which keeps
    // its OnStarted and OnDestroyed away from the shared state.
    if (statics.instance.TryGet() && statics.instance.TryGet() != this) {
        duplicate_ = true;
        GetNode().Destroy();
        return;
    }
    statics.instance = Ref<ProfileManager>(this);
}

void ProfileManager::OnStarted() {
    if (duplicate_) return;
    // Region and flag lookups search libs, so it is filled before UserData starts up.
    BuildLibs();
    UserData::Init();
    // Reward boxes draw avatars and frames won in events through the profile.
    if (ManageSpriteGift* icons = ManageSpriteGift::Instance()) {
        // The callbacks ask for Instance at each call and do not capture this, so they give null
        // once the manager has gone.
        icons->avatarSprite = [](int id) { return Instance() ? Instance()->GetAvaAt(id) : nullptr; };
        icons->frameSprite = [](int id) { return Instance() ? Instance()->GetFrame(id) : nullptr; };
    }
}

void ProfileManager::OnDestroyed() {
    if (duplicate_) return;
    auto& statics = GetWorld().Statics<ProfileStatics>();
    // The entry is cleared only when it is this manager's own.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

// Has to run after LoadCatalogue, which does not touch libs; until then flag and region lookups
// find nothing.
void ProfileManager::BuildLibs() {
    libs.clear();
    // Pairs are added from the front and stop at the shorter list, so an index means the same
    // country here as in countryNames.
    for (size_t i = 0; i < countryNames.size() && i < countryFlags.size(); ++i)
        libs.emplace_back(countryFlags[i], Upper(countryNames[i]));
}

// For example, en_US.UTF-8 gives US, sr_RS@latin gives RS, and a locale without a separator, such
// as C, gives an empty text.
std::string ProfileManager::RegionOf(std::string_view locale) {
    // language[_REGION][.codeset][@modifier]
    size_t end = locale.find_first_of(".@");
    std::string_view head = locale.substr(0, end);
    size_t sep = head.find_first_of("_-");
    if (sep == std::string_view::npos) return {};
    return Upper(head.substr(sep + 1));
}

// Goes from the locale to a region code, from the code to a country name, and returns that name in
// upper case if libs has it. No World, no region, an unknown code or an exception all end in the
// default country.
std::string ProfileManager::GetRegionHas() const {
    std::string fallback = Upper(defaultCountry);
    try {
        World* world = World::TryCurrent();
        std::string region = world ? RegionOf(Device::Of(*world).locale) : std::string();
        for (size_t i = 0; i < countryCodes.size() && i < countryNames.size(); ++i) {
            if (countryCodes[i] != region) continue;
            // The region's English name, when the catalogue's countries have it.
            const std::string name = Upper(countryNames[i]);
            for (const auto& entry : libs)
                if (entry.second == name) return name;
        }
    } catch (const std::exception& e) {
        kLog.Warn("the device's region cannot be read: {}", e.what());
    }
    return fallback;
}

const std::string& ProfileManager::GetCountry(int index) const {
    return Bounded(countryNames, index, 1);
}

int ProfileManager::GetIndexOfCountry(std::string_view name) const {
    std::string upper = Upper(name);
    for (size_t i = 0; i < countryNames.size(); ++i)
        if (countryNames[i] == upper) return static_cast<int>(i);
    // Here a miss is -1 and not country 1, so the caller can tell an unknown name.
    return -1;
}

const SpriteFrame* ProfileManager::GetFlag(std::string_view name) const {
    std::string upper = Upper(name);
    for (const auto& [flag, country] : libs)
        if (country == upper) return flag;
    return nullptr;
}

const SpriteFrame* ProfileManager::GetFlagWithIndex(int index) const {
    return Bounded(libs, index, 1).first;
}

// The name is compared as given, unlike in GetFlag and GetIndexOfCountry, so it must be in upper
// case already: "FRANCE" can match, "France" gives -1.
int ProfileManager::GetFlagIndex(std::string_view name) const {
    for (size_t i = 0; i < libs.size(); ++i)
        if (libs[i].second == name) return static_cast<int>(i);
    return -1;
}

const SpriteFrame* ProfileManager::GetAvaAt(int index) const {
    return Bounded(avaSprites, index, 0);
}

const SpriteFrame* ProfileManager::GetFrame(int id) const {
    return Bounded(frameSprites, id, 0);
}

const SpriteFrame* ProfileManager::GetRandomAva() const {
    // An empty list has no index to draw.
    if (avaSprites.empty()) return nullptr;
    return avaSprites[static_cast<size_t>(Device::Rand().Range(0, TotalAva()))];
}

const SpriteFrame* ProfileManager::GetRandomFrame() const {
    if (frameSprites.empty()) return nullptr;
    return frameSprites[static_cast<size_t>(Device::Rand().Range(0, TotalFrame()))];
}

const SpriteFrame* ProfileManager::GetMedals(int index) const {
    // The fallback -1 is never a valid place, so an index past the medals gives null: with three
    // medals, index 3 has no picture.
    return Bounded(medals, index, -1);
}

const SpriteFrame* ProfileManager::GetGoldcupGiftSpr(int index) const {
    // Places past the last box share it: 10 becomes 3. A negative index reaches box 3 too, through
    // the fallback.
    return Bounded(giftsGoldenCups, index >= 3 ? 3 : index, 3);
}

// Tab 1 means avatars and any other tab frames. A bad index throws, because a substitute rule
// would offer the item on another item's terms; FlagBtn catches the out_of_range. The reference
// lasts until the next LoadCatalogue.
const UnlockInfo& ProfileManager::GetUnlockInfo(int tab, int index) const {
    const std::vector<UnlockInfo>& infos = tab == 1 ? avaInfos : frameInfos;
    if (index < 0 || index >= static_cast<int>(infos.size()))
        throw std::out_of_range(fmt::format("no unlock rule for {} {}", tab == 1 ? "avatar" : "frame", index));
    return infos[static_cast<size_t>(index)];
}

void ProfileManager::UpdateFinishLevel() {
    // The score is whatever GetLevelCurrent returns at this moment, so the call's place relative
    // to a level change matters.
    UserData::UpdateUserInfo("score", DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent());
    if (SpinController* spin = SpinController::Instance()) spin->AddStackLevel();
}

std::string ProfileManager::Upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t at = 0, size = static_cast<utf8proc_ssize_t>(text.size());
    while (at < size) {
        utf8proc_int32_t code = 0;
        // The result is the number of bytes read, or negative for an invalid sequence; the branch
        // below then steps one byte, so the loop always moves on.
        utf8proc_ssize_t length = utf8proc_iterate(bytes + at, size - at, &code);
        if (length <= 0) {
            // Not UTF-8: the byte stays as it is.
            out.push_back(text[static_cast<size_t>(at)]);
            ++at;
            continue;
        }
        // Four bytes hold the longest UTF-8 form of a code point.
        utf8proc_uint8_t encoded[4];
        utf8proc_ssize_t n = utf8proc_encode_char(utf8proc_toupper(code), encoded);
        out.append(reinterpret_cast<const char*>(encoded), static_cast<size_t>(n));
        at += length;
    }
    return out;
}

}  // namespace cv
