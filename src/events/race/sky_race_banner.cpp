/*
 * Fills the result screen's mini leaderboard from the race manager's current standings. On
 * creation the banner gives each row node of the layout a row component, which finds its own texts
 * and pictures; on each activation SetUp hands the racers to the rows in order. The rows hold no
 * link to the race, so a change in the standings appears with the next SetUp.
 */
#include "events/race/sky_race_banner.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/race/race_entry.h"
#include "events/race/race_manger.h"
#include "platform/log.h"
#include "shop/profile/profile_manager.h"

namespace cv {

namespace {
constexpr LogTag kLog{"SkyRaceBanner"};

// The name's length as the screens count it, in 16-bit text units, and its first `count` of them.
size_t Utf16Length(const std::string& text) {
    size_t units = 0;
    // The lead byte gives the length of the UTF-8 sequence. A sequence of four bytes counts twice,
    // as it takes a surrogate pair in UTF-16.
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return units;
}

std::string Utf16Prefix(const std::string& text, size_t count) {
    size_t units = 0;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        size_t width = bytes == 4 ? 2 : 1;
        // A character of two units is kept whole or left out: with 6 of 7 units used it stops
        // here, and the prefix has 6.
        if (units + width > count) break;
        units += width;
        i += bytes;
    }
    return text.substr(0, std::min(i, text.size()));
}
}  // namespace

std::string SkyRaceMiniPlayer::ShortName(const std::string& userName) {
    std::string shown = userName == "my" ? RacePlayerName() : userName;
    // Ten units are shown whole; eleven become 7 and the three dots.
    if (Utf16Length(shown) > 10) return Utf16Prefix(shown, 7) + "...";
    return shown;
}

void SkyRaceMiniPlayer::OnCreated() {
    ava = &Find<Image>("mini-avatar");
    frame = &Find<Image>("mini-frame");
    name = &Find<Text>("mini-name");
    rank = &Find<Text>("mini-rank");
    race = &Find<Text>("mini-levels");
    fill = &Find<Image>("mini-fill");
}

void SkyRaceMiniPlayer::SetPlayer(int place, int avatar, int frameId, const std::string& userName, int levels,
                                  int totalRace) {
    rank->Set(std::to_string(place));
    if (ProfileManager* profile = ProfileManager::Instance()) {
        // An index without a picture leaves the one the row already has.
        if (const SpriteFrame* sprite = profile->GetAvaAt(avatar)) ava->sprite = sprite;
        if (const SpriteFrame* sprite = profile->GetFrame(frameId)) frame->sprite = sprite;
    }
    name->Set(ShortName(userName));
    race->Set(std::to_string(levels) + "/" + std::to_string(totalRace));
    // With 3 of 5 levels the bar is at 0.6. A target of zero gives an empty bar instead of a
    // division by zero.
    fill->fillAmount =
        totalRace > 0 ? std::clamp(static_cast<float>(levels) / static_cast<float>(totalRace), 0.f, 1.f) : 0.f;
}

void SkyRaceBanner::OnCreated() {
    Node& node = GetNode();
    for (size_t i = 0; i < kMaxRows; ++i) {
        Node* row = node.FindById("mini-row-" + std::to_string(i));
        // Rows must be numbered from 0 without a gap, as the first missing one ends the search.
        if (!row) break;
        players.push_back(&row->Add<SkyRaceMiniPlayer>());
    }
}

void SkyRaceBanner::SetUp() {
    RaceManger* manager = RaceManger::instace();
    if (!manager) return;
    const RaceInfor& race = manager->GetRaceInfor();
    const int target = manager->GetLevelTargetRace();
    for (size_t i = 0; i < players.size(); ++i) {
        const bool shown = i < race.users.size();
        players[i]->GetNode().SetActive(shown);
        if (!shown) continue;
        const UserRace& racer = race.users[i];
        players[i]->SetPlayer(static_cast<int>(i) + 1, racer.avataUser, racer.frameUser, racer.nameUser,
                              racer.levelPass, target);
    }
    if (race.users.size() > players.size())
        kLog.Info("{} racers, {} rows: the last ones are not shown", race.users.size(), players.size());
}

}  // namespace cv
