#include "shop/profile/profile_popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "core/windows/placement.h"
#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/buttons/tooltip_btn.h"
#include "home/home_ui_handle.h"
#include "shop/profile/flag_btn.h"
#include "shop/profile/profile_looks.h"
#include "shop/profile/profile_manager.h"
#include "shop/profile/user_data.h"

namespace cv {

namespace {

constexpr int kTabs = 3;
constexpr const char* kTabIds[kTabs] = {"tab-flags", "tab-avatars", "tab-frames"};
constexpr const char* kGridLooks[kTabs] = {"look-grid-flags", "look-grid-avatars", "look-grid-frames"};
// How far a cell's bubble reaches over the cell it tells of.
constexpr float kTooltipOverlap = 8;
// Cells made in one frame: more than the grid shows at once.
constexpr int kCellsAtOnce = 40;

void AskForEditProfile() {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowEditProfile);
}

void SetHome(HomeState state) {
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(state);
}

int ItemCount(const ProfileManager& profile, int tab) {
    return tab == 2 ? profile.TotalFrame() : tab == 1 ? profile.TotalAva() : profile.TotalFlag();
}

}  // namespace

void ProfilePopUp::OnCreated() {
    Popup::OnCreated();
    Node& node = GetNode();
    ava = &Find<Image>("ava");
    flag = &Find<Image>("flag");
    frame = &Find<Image>("ava-frame");
    name = &Find<Text>("name");
    name->richText = false;
    level = &Find<Text>("level");
    if (Node* label = node.FindById("country")) country = label->Get<Text>();
    selectFrame = &node.Require("select-flag");
    selectFrame2 = &node.Require("select");
    content = &node.Require("grid");
    group = &Find<GridLayout>("grid");
    editBtn = &Find<Button>("edit");
    subPanel.push_back(&node.Require("grid-panel"));
    const Node& looks = node.Require("looks");
    spriteTab[0] = looks.Find<Image>("look-tab-on").sprite;
    spriteTab[1] = looks.Find<Image>("look-tab-off").sprite;
    cellLooks_[0] = looks.Find<Image>("look-cell-flag").sprite;
    cellLooks_[1] = looks.Find<Image>("look-cell").sprite;
    for (const char* id : kGridLooks) looks_.push_back(&looks.Find<GridLayout>(id));
    for (int tab = 0; tab < kTabs; ++tab) {
        auto& button = Find<Button>(kTabIds[tab]);
        imagesTab.push_back(button.GetNode().Get<Image>());
        button.OnClick(*this, [this, tab] { SetUpList(tab); });
    }

    // Enough cells for the longest list; the cell's look is data/layouts/profile/cell.xml. Some hundreds
    // of cells take longer to make than a frame has, so the first screen's are made now and the rest a
    // batch a frame while the window grows in; each is set up for the tab shown when it is made.
    adSprite_ = looks.Find<Image>("look-ad").sprite;
    coinSprite_ = looks.Find<Image>("look-coin").sprite;
    if (ProfileManager* profile = ProfileManager::Instance())
        for (int tab = 0; tab < kTabs; ++tab) cellsWanted_ = std::max(cellsWanted_, ItemCount(*profile, tab));
    MakeCells(kCellsAtOnce);
}

void ProfilePopUp::MakeCells(int count) {
    const int end = std::min(cellsWanted_, static_cast<int>(flagLists.size()) + count);
    for (int i = static_cast<int>(flagLists.size()); i < end; ++i) {
        Node& cell = Layouts::Instantiate("profile/cell", *content);
        // Each cell answers to its place in the grid ("#cell-4"), for play scripts and the debugger.
        cell.id = fmt::format("cell-{}", i);
        auto& button = cell.Add<FlagBtn>();
        button.ad = adSprite_;
        button.coin = coinSprite_;
        button.tooltipGroup = [this](TooltipBtn* shown) { OnTooltip(shown); };
        cell.SetActive(false);
        flagLists.push_back(&button);
    }
}

Routine ProfilePopUp::MakeRestOfCells() {
    while (static_cast<int>(flagLists.size()) < cellsWanted_) {
        co_await NextFrame();
        const size_t first = flagLists.size();
        MakeCells(kCellsAtOnce);
        if (!listShown_) continue;
        ProfileManager* profile = ProfileManager::Instance();
        if (!profile) continue;
        const int firstScreen = CellsOnFirstScreen();
        for (size_t i = first; i < flagLists.size(); ++i) SetUpCell(*profile, i, firstScreen);
        // The player's own pick may be among the new cells.
        const int selected = SelectedIndex(*profile);
        if (selected >= static_cast<int>(first) && selected < static_cast<int>(flagLists.size()))
            OnSelectItems(selected);
    }
}

void ProfilePopUp::OnActivated() {
    // The batches stop with the window: one closed before they were all made goes on at its next opening.
    if (static_cast<int>(flagLists.size()) < cellsWanted_) Start(MakeRestOfCells());
    MessageSystem::StartListening(MessageKey::Popup::ShowProfile, this, &ProfilePopUp::Show);
    editBtn->OnClick(this, &ProfilePopUp::OnClickEdit);
}

void ProfilePopUp::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowProfile, this, &ProfilePopUp::Show);
    editBtn->onClick.Disconnect(*this);
    KillTweens(*content);
    KillTweens(*subPanel[0]);
}

void ProfilePopUp::OnDestroyed() {
    KillTweens(*content);
    KillTweens(*subPanel[0]);
    Popup::OnDestroyed();
}

void ProfilePopUp::Show() {
    // The content comes alive first, so that the cells are made (and find their parts) before they are
    // filled; the show animation starts from nothing in this same frame.
    parent->SetActive(true);
    SetUpList(0);
    SetInfo();
    PlayShowAnimation([this] { Popup::Show(); });
    DoMoveY(*content, 0, 0.5f);
    if (ProfileManager* profile = ProfileManager::Instance())
        ShowPicture(*frame, profile->GetFrame(UserData::Info().frame));
}

void ProfilePopUp::SetUpList(int tab) {
    PlaySfx(SoundSfx::Click);
    currentTab = tab;
    KillTweens(*content);
    content->position = {0, 0};
    if (auto* scroll = content->GetInParent<ScrollView>()) scroll->StopMovement();
    SetGroup(tab);
    SetButton(tab);
    Node& panel = *subPanel[0];
    KillTweens(panel);
    panel.scale = {0.9f, 0.9f};
    DoScale(panel, 1.f, 0.3f).SetEase(Ease::OutBack);

    ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    listShown_ = true;
    OnSelectItems(SelectedIndex(*profile));
    const int firstScreen = CellsOnFirstScreen();
    for (size_t i = 0; i < flagLists.size(); ++i) SetUpCell(*profile, i, firstScreen);
}

int ProfilePopUp::SelectedIndex(const ProfileManager& profile) const {
    const LB_UserInfo& info = UserData::Info();
    return currentTab == 2 ? info.frame : currentTab == 1 ? info.extra.ava : profile.GetIndexOfCountry(info.country);
}

void ProfilePopUp::SetUpCell(ProfileManager& profile, size_t i, int firstScreen) {
    const int tab = currentTab;
    const int count = ItemCount(profile, tab);
    FlagBtn& cell = *flagLists[i];
    cell.popInStagger = firstScreen;
    Node& node = cell.GetNode();
    int index = static_cast<int>(i);
    if (index >= count) {
        node.SetActive(false);
        return;
    }
    node.SetActive(true);
    if (!cell.btn) return;  // not made yet: the window is not showing
    cell.btn->GetNode().Get<Image>()->sprite = cellLooks_[tab == 0 ? 0 : 1];
    const SpriteFrame* picture = nullptr;
    std::function<void(int)> pick;
    if (tab == 2) {
        picture = profile.GetFrame(index);
        pick = [this](int item) { OnClickFrame(item); };
    } else if (tab == 1) {
        picture = profile.GetAvaAt(index);
        pick = [this](int item) { OnClickAva(item); };
    } else {
        picture = profile.GetFlagWithIndex(index);
        pick = [this](int item) { OnClickFlag(item); };
    }
    cell.SetUp(tab, index, std::move(pick), picture);
    // A frame is shown round the player's own avatar.
    if (Node* inner = node.FindById("inner")) {
        inner->SetActive(tab == 2);
        if (tab == 2) ShowPicture(inner->Find<Image>("inner-ava"), profile.GetAvaAt(UserData::Info().extra.ava));
    }
}

void ProfilePopUp::SetInfo() {
    name->Set(UserData::NAME());
    level->Set(std::to_string(UserData::SCORE()));
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    ShowCountry();
    ShowPicture(*ava, profile->GetAvaAt(UserData::Info().extra.ava));
}

void ProfilePopUp::ShowCountry() {
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    ShowPicture(*flag, profile->GetFlag(UserData::COUNTRY()));
    // Under the flag, its country's name, so that a flag that looks like another is told apart.
    if (country) country->Set(UserData::COUNTRY());
}

void ProfilePopUp::SetGroup(int tab) {
    // The three grids are the layout's, kept as hidden looks.
    const GridLayout& look = *looks_[static_cast<size_t>(std::clamp(tab, 0, kTabs - 1))];
    group->columns = look.columns;
    group->cell = look.cell;
    group->spacing = look.spacing;
    group->padding = look.padding;
    group->MarkDirty();
}

void ProfilePopUp::SetButton(int tab) {
    for (size_t i = 0; i < imagesTab.size(); ++i) imagesTab[i]->sprite = spriteTab[static_cast<int>(i) == tab ? 0 : 1];
}

void ProfilePopUp::OnSelectItems(int index) {
    if (index < 0 || index >= static_cast<int>(flagLists.size())) return;
    Node& cell = flagLists[static_cast<size_t>(index)]->GetNode();
    Node& shown = currentTab == 0 ? *selectFrame : *selectFrame2;
    Node& hidden = currentTab == 0 ? *selectFrame2 : *selectFrame;
    hidden.SetActive(false);
    shown.SetActive(true);
    shown.SetParent(cell);
    shown.SetSiblingIndex(0);
    shown.position = {0, 0};
    float scale = currentTab == 0 ? 1.f : currentTab == 1 ? 0.85f : 0.93f;
    shown.scale = {scale, scale};
}

void ProfilePopUp::OnClickFlag(int index) {
    PlaySfx(SoundSfx::Click);
    if (currentTab != 0) return;
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    UserData::UpdateUserInfo("country", profile->GetCountry(index));
    OnSelectItems(index);
    ShowCountry();
    Device::LogEvent(fmt::format("Profile_Country_{:02}", index));
    Picked();
}

void ProfilePopUp::OnClickAva(int index) {
    PlaySfx(SoundSfx::Click);
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    UserData::UpdateUserInfo("extra", EXTRA_INFO{.ava = index});
    OnSelectItems(index);
    ShowPicture(*ava, profile->GetAvaAt(index));
    Picked();
}

void ProfilePopUp::OnClickFrame(int index) {
    PlaySfx(SoundSfx::Click);
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    UserData::UpdateUserInfo("frame", index);
    OnSelectItems(index);
    ShowPicture(*frame, profile->GetFrame(index));
    Picked();
}

void ProfilePopUp::Picked() {
    if (ProfileManager* profile = ProfileManager::Instance()) profile->TriggerOnChangeProfile();
}

void ProfilePopUp::OnClickEdit() {
    PlaySfx(SoundSfx::Click);
    // Home first takes this window's Profile off the queue, so the rename's state is the one read.
    SetHome(HomeState::Home);
    SetHome(HomeState::EditProfile);
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::EditProfilePopup,
                                Action(AskForEditProfile));
    Hide();
}

void ProfilePopUp::OnClickClose() {
    Popup::OnClickClose();
    SetHome(HomeState::Home);
    PlayHideAnimation([this] { Hide(); });
}

int ProfilePopUp::CellsOnFirstScreen() const {
    const auto* scroll = content->GetInParent<ScrollView>();
    const float row = group->cell.y + group->spacing.y;
    if (!scroll || row <= 0) return static_cast<int>(flagLists.size());
    const float view = scroll->GetNode().ComputedSize().y;
    // The rows in view, and the one half in view below them.
    const int rows = static_cast<int>(std::ceil((view - group->padding.top) / row)) + 1;
    return std::max(1, group->columns) * std::max(1, rows);
}

void ProfilePopUp::PlaceTooltip(TooltipBtn& shown) const {
    Node& tip = *shown.target;
    const Node& cell = shown.GetNode();
    const auto* scroll = content->GetInParent<ScrollView>();
    if (!scroll) return;
    // Above its cell, unless the grid's edge would cut it: then below (the top row's bubbles).
    const Node& view = scroll->GetNode();
    const Rect viewRect = view.LocalRect();
    const float viewTop = view.WorldMatrix().Apply({viewRect.x, viewRect.y}).y;
    const Rect cellRect = cell.LocalRect();
    const Affine cellToCanvas = cell.WorldMatrix();
    const float cellTop = cellToCanvas.Apply({cellRect.x, cellRect.y}).y;
    const float tipHeight = cellToCanvas.ApplyVector({0, tip.ComputedSize().y - kTooltipOverlap}).y;
    const bool below = cellTop - tipHeight < viewTop;
    tip.anchorMin = tip.anchorMax = {0.5f, below ? 1.f : 0.f};
    tip.pivot = {0.5f, below ? 0.f : 1.f};
    tip.position = {0, below ? -kTooltipOverlap : kTooltipOverlap};
}

void ProfilePopUp::OnTooltip(TooltipBtn* shown) {
    for (FlagBtn* cell : flagLists) {
        if (!cell->tooltip) continue;
        if (cell->tooltip == shown) {
            PlaceTooltip(*shown);
            shown->OnShow();
        } else {
            cell->tooltip->OnHide();
        }
    }
}

}  // namespace cv
