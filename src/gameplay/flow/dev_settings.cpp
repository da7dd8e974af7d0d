/*
 * Drives the developer panel: OnCreated finds the widgets by name, wires the buttons and leaves
 * the panel closed, and OnActivated switches the whole node off outside the Unlock state. While
 * the panel is open, one routine refreshes the frame rate, and closing stops it. The handlers hand
 * the real work on to the save data, the message system, the flow links or the stage controller.
 */
#include "gameplay/flow/dev_settings.h"

#include <fmt/format.h>

#include <charconv>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/scene/scene_name.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "gameplay/flow/flow_links.h"
#include "gameplay/flow/gameplay_controller.h"
#include "gameplay/flow/level_manager.h"
#include "services/root/master_control.h"

namespace cv {

std::optional<int> DevSettings::WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" reads 12 but leaves end
    // short of the text and is refused. Empty text and numbers too large for int come back as an
    // error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void DevSettings::OnCreated() {
    Node& node = GetNode();
    panel = &node.Require("dev-panel");
    txtFps = &Find<Text>("dev-fps");
    txtNumber = &Find<TextInput>("dev-level");
    Find<Button>("dev").OnClick(this, &DevSettings::OnClickDevSetting);
    Find<Button>("dev-go").OnClick(this, &DevSettings::ChangeScrewReady);
    Find<Button>("dev-win-now").OnClick(this, &DevSettings::WinImmediately);
    Find<Button>("dev-win").OnClick(this, &DevSettings::Win);
    Find<Button>("dev-lose").OnClick(this, &DevSettings::Lose);
    Find<Button>("dev-bolt").OnClick(this, &DevSettings::MoreBolt);
    panel->SetActive(false);
}

void DevSettings::OnActivated() {
    // Only the test build has the panel; in any other it is gone before it can show.
    MasterControl* services = MasterControl::Instance();
    if (!services || services->controlState != MasterControlState::Unlock) GetNode().SetActive(false);
}

void DevSettings::OnClickDevSetting() {
    if (panel->ActiveSelf())
        ClosePanel();
    else
        OpenPanel();
}

void DevSettings::OpenPanel() {
    panel->SetActive(true);
    // The running routine is stopped before its handle is overwritten, so opening an already open
    // panel does not leave two counters writing the text.
    fpsRoutine_.Stop();
    fpsRoutine_ = Start(ShowFps(this));
}

void DevSettings::ClosePanel() {
    fpsRoutine_.Stop();
    panel->SetActive(false);
}

Routine DevSettings::ShowFps(DevSettings* self) {
    for (;;) {
        co_await RealSeconds(1);
        float frame = self->GetWorld().time.unscaledDeltaTime;
        // This is the rate of the single latest frame, not an average over the second: a delta of
        // 0.03 gives 33.3, shown as 33. A delta of 0 gives 0 instead of a division by zero.
        self->fps = frame > 0 ? 1 / frame : 0;
        self->txtFps->Set(fmt::format("FPS: <color=#ff3030>{}</color>", static_cast<int>(self->fps)));
    }
}

void DevSettings::ChangeScrewReady() {
    std::optional<int> level = WholeNumber(txtNumber->Value());
    if (!level || *level < 0) return;
    // The level is stored before the scene change because LevelManager::OnStarted reads it from
    // the save.
    DataPlayer::GetModule<PlayerLevelData>().SetLevelCurrent(*level);
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, SceneName::Gameplay);
}

void DevSettings::WinImmediately() {
    CheatPassLevel();
}

void DevSettings::Win() {
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::ResultPanel,
                                Action{[] { MessageSystem::TriggerEvent(MessageKey::Panel::ShowResult, true); }});
    ClosePanel();
}

void DevSettings::Lose() {
    if (GameplayController* controller = GameplayController::instance()) controller->GameLose();
    ClosePanel();
}

void DevSettings::MoreBolt() {
    CallLink(FlowLinks::Current().moreBolt);
}

}  // namespace cv
