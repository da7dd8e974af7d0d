/*
 * Reads one string or integer from the shared preference table of the current World, with the
 * caller's default as the answer when no table is found. Both getters pass a small lambda to
 * ReadShared, which finds the table, runs the lambda and logs the result.
 */
#include "core/prefs/native_prefs_reader.h"

#include "core/prefs/device.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {

constexpr LogTag kLog{"prefs"};

PreferenceTable* SharedTable() {
    // TryCurrent lets a call made with no running World end in a null table, which ReadShared
    // turns into the default.
    World* world = World::TryCurrent();
    Preferences* store = world ? Device::Of(*world).preferences : nullptr;
    return store ? &store->Shared() : nullptr;
}

template <class T, class Read>
T ReadShared(std::string_view key, T valueDefault, const char* operation, Read read) {
    // The try also covers finding the table, so a standard exception there gives the default too.
    try {
        PreferenceTable* shared = SharedTable();
        if (!shared) {
            kLog.Warn("remainMemory nullllll");
            return valueDefault;
        }
        T value = read(*shared);
        kLog.Info("SharePref {} : {}", key, value);
        return value;
    } catch (const std::exception& error) {
        kLog.Error("NativePrefsReader.{}: {}", operation, error.what());
        return valueDefault;
    }
}

}  // namespace

std::string NativePrefsReader::GetString(std::string_view key, std::string_view valueDefault) {
    return ReadShared<std::string>(key, std::string(valueDefault), "GetString",
                                   [&](PreferenceTable& table) { return table.GetString(key, valueDefault); });
}

int32_t NativePrefsReader::GetInt(std::string_view key, int32_t valueDefault) {
    return ReadShared<int32_t>(key, valueDefault, "GetInt",
                               [&](PreferenceTable& table) { return table.GetInt(key, valueDefault); });
}

}  // namespace cv
