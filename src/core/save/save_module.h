#pragma once
#include <string>
#include <string_view>

#include "core/prefs/device.h"
#include "core/save/save_json.h"
#include "platform/preferences.h"

namespace cv {

// What every save module shares with the registry.
class SaveModuleBase {
public:
    virtual ~SaveModuleBase() = default;
    // Called once by DataPlayer right after the module is registered.
    void Registered();

protected:
    SaveModuleBase(std::string_view key, bool announces) : key_(key), announces_(announces) {}
    // Stores the text and, for modules that announce their saves, sends "System.UpdateNoti" (once
    // registered; a save before that is announced at registration, so no listener can reach a
    // half-made module).
    void Store(const std::string& text);
    // The stored text; nothing when the key is absent, empty or "null". A text that is not a record
    // is logged and kept aside under the key plus ".unreadable", and also reads as nothing.
    std::optional<save_json::Json> LoadStored();
    void SetAside(const std::string& text, std::string_view why);

    std::string key_;

private:
    void Announce();

    bool announces_;
    bool registered_ = false;
    bool pendingAnnounce_ = false;
};

// One record type kept under one preference key: loaded in the module's constructor, served from
// memory, written whole after every change.
template <class Record>
class SaveModule : public SaveModuleBase {
public:
    void Save() { Store(save_json::Write(data, Device::Time().LocalZone()).dump()); }

protected:
    SaveModule(std::string_view key, bool announces) : SaveModuleBase(key, announces) {}

    // Reads the stored record; without one (or with a damaged one) takes `fresh` and saves it at once.
    // True when a stored record was read.
    template <class Fresh>
    bool Load(Fresh fresh) {
        if (auto json = LoadStored()) {
            try {
                Record record{};
                save_json::Read(*json, record, Device::Time().LocalZone(), key_);
                data = std::move(record);
                return true;
            } catch (const std::exception& error) {
                SetAside(Device::Prefs().GetString(key_, ""), error.what());
            }
        }
        data = fresh();
        Save();
        return false;
    }

    Record data{};
};

}  // namespace cv
