#include "shop/leaderboard/leader_board_btn.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/sound/audio_manager.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "home/home_ui_handle.h"

namespace cv {

void LeaderBoardBtn::OnActivated() {
    if (!btn) btn = GetNode().Get<Button>();
    if (!btn) return;
    // The click is played here, with the rest of the tap.
    btn->silent = true;
    btn->OnClick(this, &LeaderBoardBtn::OnClick);
}

void LeaderBoardBtn::OnDeactivated() {
    if (btn) btn->onClick.Disconnect(*this);
}

void LeaderBoardBtn::OnClick() {
    PlaySfx(SoundSfx::Click);
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(HomeState::LeaderBoard);
    // Opened by the player: its close brings no event intro.
    HomeUIHandle::canShowEventPopup() = false;
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::LeaderboardPanel,
                                Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowLeaderboard); }));
}

}  // namespace cv
