/*
 * Keeps the unlocked frames and avatars in the device preferences. The frames form one JSON object
 * under a single key, loaded at the first getData of a World and then held in its statics;
 * addFrame changes that copy and writes it out whole. Avatars have one integer key each and go to
 * the preferences on every call.
 */
#include "shop/profile/frame_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>

#include "core/prefs/device.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {

constexpr LogTag kLog{"FrameData"};

struct FrameStatics {
    // Empty means not loaded yet, which is different from a loaded record without frames.
    std::optional<FrameData> data;
};

FrameData Load() {
    FrameData data;
    std::string text = Device::Prefs().GetString(FrameData::kKey);
    if (text.empty()) return data;
    // With exceptions turned off, a broken text gives a discarded value, which is tested below.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    auto ids = json.is_object() ? json.find("idFrames") : json.end();
    if (json.is_discarded() || !json.is_object() || (ids != json.end() && !ids->is_array())) {
        // Kept aside, as the player's record is: the next unlock writes over the key.
        kLog.Warn(
            "FrameData \"{}\" is not a list of frames; it is kept under {}.unreadable and the player "
            "starts with frame 0 alone",
            text, FrameData::kKey);
        Device::Prefs().SetString(std::string(FrameData::kKey) + ".unreadable", text);
        return data;
    }
    // An object without the list is accepted as a player with no extra frames.
    if (ids == json.end()) return data;
    for (const auto& id : *ids) {
        if (id.is_number_integer() && id.get<int64_t>() >= INT32_MIN && id.get<int64_t>() <= INT32_MAX)
            data.idFrames.push_back(static_cast<int32_t>(id.get<int64_t>()));
        else
            kLog.Warn("FrameData holds {}, which is no frame id; skipped", id.dump());
    }
    return data;
}

// Avatar 7 gives the key UserAva7.
std::string AvatarKey(int32_t id) {
    return std::string(AvataData::key) + std::to_string(id);
}

}  // namespace

FrameData& FrameData::getData() {
    auto& statics = World::Current().Statics<FrameStatics>();
    if (!statics.data) statics.data = Load();
    return *statics.data;
}

void FrameData::addFrame(int32_t id) {
    getData().idFrames.push_back(id);
    save();
}

void FrameData::save() {
    // Frames 3 and 5 are stored as {"idFrames":[3,5]}.
    nlohmann::json json = {{"idFrames", getData().idFrames}};
    Device::Prefs().SetString(kKey, json.dump());
}

bool FrameData::IsUnlock(int32_t id) {
    if (id == 0) return true;
    const auto& ids = getData().idFrames;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void AvataData::SetUnlock(int32_t id) {
    Device::Prefs().SetInt(AvatarKey(id), 1);
}

bool AvataData::IsUnLock(int32_t id) {
    // A key that was never written reads as 0, so the avatar counts as locked.
    return Device::Prefs().GetInt(AvatarKey(id), 0) == 1;
}

}  // namespace cv
