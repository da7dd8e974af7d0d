#include <fmt/format.h>

#include <array>
#include <string_view>

#include "app/drive/driver.h"
#include "core/windows/panel.h"
#include "core/windows/popup.h"
#include "engine/render/frame_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "gameplay/hud/start_panel.h"
#include "gameplay/hud/warning_panel.h"
#include "gameplay/results/congrats_panel.h"
#include "gameplay/results/giveup_popup.h"
#include "gameplay/results/level_failed_popup.h"
#include "gameplay/results/lose_popup.h"
#include "gameplay/results/win_popup.h"
#include "home/gifts/time_online_panel.h"
#include "quests/daily/daily_mission_panel.h"
#include "services/ads/house_ads.h"

namespace cv::drive {

namespace {

std::string Where(const Command& command) {
    return fmt::format("line {}: {}", command.line, command.name);
}

// The ways out of a window a player takes, in the order a player looks for them: its close button,
// the collect or claim-for-free of a gift, the consent form's accept, the tap anywhere of a tutorial, the
// close of a help page.
constexpr std::array<std::string_view, 5> kWaysOut{"close", "collect", "accept", "tap-area", "tut-close"};

// Banners come and go by themselves; the result and lose windows are where a play stops to look.
bool IsBanner(const Popup& popup) {
    return dynamic_cast<const StartPanel*>(&popup) || dynamic_cast<const WarningPanel*>(&popup) ||
           dynamic_cast<const CongratsPanel*>(&popup);
}

bool IsResult(const Popup& popup) {
    return dynamic_cast<const WinPopup*>(&popup) || dynamic_cast<const LosePopup*>(&popup) ||
           dynamic_cast<const GiveupPopup*>(&popup) || dynamic_cast<const LevelFailedPopup*>(&popup);
}

std::vector<Popup*> Showing(World& world) {
    std::vector<Popup*> popups, showing;
    world.Root().GetInChildren(popups, false);
    for (Popup* popup : popups)
        if (popup->isShowing && popup->GetNode().ActiveInHierarchy()) showing.push_back(popup);
    return showing;
}

// The daily quests open by themselves once, as a home intro; they are a panel of the home screen, not a
// window, so they are looked for apart.
Node* OpenDailyQuests() {
    DailyMissionPanel* quests = DailyMissionPanel::Instance();
    return quests && quests->parent && quests->parent->ActiveInHierarchy() ? &quests->GetNode() : nullptr;
}

// Panels made by the panel manager that stand open (the daily challenge's intro and calendar): a player
// closes them as windows.
std::vector<Node*> OpenPanels() {
    std::vector<Node*> open;
    PanelManager* manager = PanelManager::Instance();
    if (!manager) return open;
    for (const auto& child : manager->GetNode().Children())
        if (child->Get<Panel>() && child->ActiveInHierarchy()) open.push_back(child.get());
    return open;
}

// The online gifts sit in the home screen, made once and shown over it as a window: a player closes them.
Node* OpenOnlineGifts() {
    TimeOnlinePanel* gifts = TimeOnlinePanel::Instance();
    return gifts && gifts->par && gifts->par->ActiveInHierarchy() ? gifts->par : nullptr;
}

Vec2 CentreOf(const Node& node) {
    return node.WorldMatrix().Apply(node.LocalRect().Center());
}

}  // namespace

bool Driver::Free() const {
    // A full-screen ad is in front of everything.
    if (!HouseAds::Current().FullScreens().empty()) return false;
    if (OpenDailyQuests()) return false;
    if (!OpenPanels().empty()) return false;
    if (OpenOnlineGifts()) return false;
    bool result = false;
    for (Popup* popup : Showing(app_->GetWorld())) {
        if (IsBanner(*popup)) return false;
        if (IsResult(*popup))
            result = true;
        else
            return false;
    }
    if (result || BoardShown()) return true;
    auto loaded = app_->Scenes().Loaded();
    return !loaded.empty() && std::string(loaded.back()).find("Home") != std::string::npos;
}

bool Driver::PressAwayCover() {
    std::vector<Node*> covers = HouseAds::Current().FullScreens();
    for (Node* panel : OpenPanels()) covers.push_back(panel);
    for (Popup* popup : Showing(app_->GetWorld()))
        if (!IsBanner(*popup) && !IsResult(*popup)) covers.push_back(&popup->GetNode());
    if (Node* quests = OpenDailyQuests()) covers.push_back(quests);
    if (Node* gifts = OpenOnlineGifts()) covers.push_back(gifts);
    if (covers.empty()) return false;
    // The topmost way out of any cover: the last drawn of the first kind of way found.
    const auto& drawn = app_->LastFrame().Drawn();
    for (std::string_view way : kWaysOut) {
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
            if (it->state.alpha <= 0.01f) continue;
            for (Node* node = &it->graphic->GetNode(); node; node = node->Parent()) {
                if (node->id != way) continue;
                bool inCover = false;
                for (Node* cover : covers) inCover = inCover || node->IsDescendantOf(*cover);
                if (!inCover || !node->ActiveInHierarchy()) break;
                Found found{node, CentreOf(*node)};
                // Only a window at rest takes the press, as a finger waits for it to stop moving.
                if (!Reaches(found)) return true;
                Vec2 before = found.centre;
                Step(1);
                if (!node->ActiveInHierarchy()) return true;
                found.centre = CentreOf(*node);
                if ((found.centre - before).Length() >= 0.5f || !Reaches(found)) return true;
                Press(found.centre);
                return true;
            }
        }
    }
    // A cover with no way out yet (its button comes after a delay): wait for it.
    return true;
}

void Driver::Dismiss(const Command& command) {
    static constexpr double kFreeFor = 3;
    static constexpr double kLimit = 120;
    double free = 0;
    for (int frame = 0; frame < static_cast<int>(kLimit / kFrame); ++frame) {
        if (!app_ || !app_->Running()) throw DriveFailure(Where(command) + ": the game ended while dismissing");
        // A press made, or a cover still in the way, starts the free time again.
        if (!PressAwayCover() && Free()) {
            free += kFrame;
            if (free >= kFreeFor - 1e-9) return;
        } else {
            free = 0;
        }
        Step(1);
    }
    throw DriveFailure(
        fmt::format("{}: the screen was not free for {} s within {} s", Where(command), kFreeFor, kLimit));
}

}  // namespace cv::drive
