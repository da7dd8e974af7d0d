// The save modules' readers: the first byte picks a module, the rest is the text stored under its key.
// Each module is made as the game makes it on first use, in a fresh world over an in-memory store, and
// then read and written once more, so a record that loads but cannot be saved again shows up too.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_flash_sale_data.h"
#include "core/save/player_free_sale_data.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_level_data.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"
#include "core/save/player_screw_challenge_data.h"
#include "core/save/player_setting_data.h"
#include "core/save/player_skins_data.h"
#include "core/save/player_starter_data.h"
#include "engine/scene/world.h"
#include "fuzz_support.h"
#include "platform/clock.h"
#include "platform/notices.h"
#include "platform/preferences.h"

namespace {

using namespace cv;

using Modules =
    std::tuple<PlayerFlashSaleData, PlayerFreeSaleData, PlayerInventoryData, PlayerLevelData, PlayerLiveData,
               PlayerLiveOfferData, PlayerScrewChallengeData, PlayerSettingData, PlayerSkinsData, PlayerStarterData>;

struct Store {
    fuzz::TempFolder folder{"cindervale-fuzz-save"};
    Notices notices;
    Preferences prefs{folder.path, notices};
    SimulatedClock clock{LocalTime{date::local_days{date::year{2026} / 3 / 2}} + std::chrono::hours{10},
                         Zone("+07:00")};
};

// Makes the module in a fresh world, as the game does at its first use in a run, and saves it again.
template <class Module>
void LoadAndSave(Store& store) {
    World world;
    Device& device = Device::Of(world);
    device.preferences = &store.prefs;
    device.clock = &store.clock;
    DataPlayer::GetModule<Module>().Save();
}

template <class Module>
void Exercise(Store& store, const std::string& key, const std::string& text) {
    store.prefs.DeleteAll();
    store.prefs.SetString(key, text);
    LoadAndSave<Module>(store);
    std::string saved = store.prefs.GetString(key);
    // What the game wrote must read back as itself: a second run changes nothing.
    LoadAndSave<Module>(store);
    std::string again = store.prefs.GetString(key);
    if (saved != again) fuzz::Fail("a saved record reads back otherwise", saved, again);
}

// Every module reads its key in its constructor: find the key by making one over an empty store.
template <class Module>
std::string KeyOf(Store& store) {
    store.prefs.DeleteAll();
    {
        World world;
        Device& device = Device::Of(world);
        device.preferences = &store.prefs;
        device.clock = &store.clock;
        DataPlayer::GetModule<Module>();
    }
    for (const auto& [key, value] : store.prefs.Game().Values())
        if (!key.ends_with(".unreadable")) return key;
    return {};
}

template <size_t... I>
void Dispatch(Store& store, size_t which, const std::string& text, std::index_sequence<I...>) {
    static const std::string keys[] = {KeyOf<std::tuple_element_t<I, Modules>>(store)...};
    ((which == I ? Exercise<std::tuple_element_t<I, Modules>>(store, keys[I], text) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Store store;
    if (size == 0) return 0;
    constexpr size_t count = std::tuple_size_v<Modules>;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    Dispatch(store, data[0] % count, text, std::make_index_sequence<count>{});
    return 0;
}
