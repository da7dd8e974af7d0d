#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "shop/profile/unlock_info.h"

namespace cv {

class Node;
struct SpriteFrame;

// The profile's catalogue: the countries with their flags, the avatars and frames with their unlock
// rules, the medals of places 1 to 3 and the cup event's gift boxes (data/profile/catalogue.json). It
// lives in the main scene for the whole run and loads the player's record when it starts.
//
// Sprites the asset store lacks stay null and draw nothing; lookups by index fall back as each says.
class ProfileManager : public Component {
public:
    // The country of a device whose region is not in the catalogue.
    std::string defaultCountry;
    // Upper case; countryCodes[i] is the ISO code of countryNames[i], for the device's region.
    std::vector<std::string> countryNames;
    std::vector<std::string> countryCodes;
    std::vector<const SpriteFrame*> countryFlags;
    std::vector<const SpriteFrame*> avaSprites;
    std::vector<const SpriteFrame*> frameSprites;
    std::vector<const SpriteFrame*> medals;
    std::vector<const SpriteFrame*> giftsGoldenCups;
    std::vector<UnlockInfo> avaInfos;
    std::vector<UnlockInfo> frameInfos;
    // Flag to upper-cased country name, in catalogue order; filled when the manager starts.
    std::vector<std::pair<const SpriteFrame*, std::string>> libs;
    // The profile changed: screens that show it listen while they stand.
    Signal<> onUpdateProfile;

    static ProfileManager* Instance();
    // Makes the manager in the main scene with the shipped catalogue; a catalogue that cannot be read
    // is logged and leaves the lists empty.
    static ProfileManager& Place(Node& main);
    static std::filesystem::path DefaultCatalogue();
    // Throws std::runtime_error naming the file and what is wrong.
    void LoadCatalogue(const std::filesystem::path& file);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // The device region's country when the catalogue has it, else the default, in upper case.
    std::string GetRegionHas() const;
    const std::string& GetCountry(int index) const;
    int GetIndexOfCountry(std::string_view name) const;
    const SpriteFrame* GetFlag(std::string_view name) const;
    const SpriteFrame* GetFlagWithIndex(int index) const;
    int GetFlagIndex(std::string_view name) const;
    const SpriteFrame* GetAvaAt(int index) const;
    const SpriteFrame* GetFrame(int id) const;
    const SpriteFrame* GetRandomAva() const;
    const SpriteFrame* GetRandomFrame() const;
    const SpriteFrame* GetMedals(int index) const;
    const SpriteFrame* GetGoldcupGiftSpr(int index) const;
    int TotalFlag() const { return static_cast<int>(libs.size()); }
    int TotalAva() const { return static_cast<int>(avaSprites.size()); }
    int TotalFrame() const { return static_cast<int>(frameSprites.size()); }
    // Tab 1 the avatars, any other the frames; throws std::out_of_range for an index without a rule.
    const UnlockInfo& GetUnlockInfo(int tab, int index) const;
    // A won level: the profile's score becomes the current level and the wheel counts the win.
    void UpdateFinishLevel();
    void TriggerOnChangeProfile() { onUpdateProfile.Emit(); }

    // Fills libs from the country lists.
    void BuildLibs();
    // "en_US.UTF-8" gives "US"; empty when the text names no region.
    static std::string RegionOf(std::string_view locale);
    // Upper case of any script.
    static std::string Upper(std::string_view text);

private:
    bool duplicate_ = false;
};

}  // namespace cv
