/*
 * Shows the stored coin count on a button and turns a tap into a bus message, so the button needs
 * no pointer to the window. OnCreated finds the nodes, which OnStarted then fills and shows or
 * hides. The count comes from PiggyBankPopup::Bank, the same stored value the window reads.
 */
#include "home/piggy/piggy_bank.h"

#include <string>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/sound/audio_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "home/piggy/piggy_bank_popup.h"
#include "services/root/master_control.h"

namespace cv {

bool PiggyBank::Wanted() {
    MasterControl* control = MasterControl::Instance();
    bool testBuild = control && control->ControlState() == MasterControlState::Unlock;
    return testBuild || PiggyBankPopup::Bank() > 0;
}

PiggyBank& PiggyBank::Place(Node& parent) {
    Node& button = Layouts::Instantiate("rewards/piggy_button", parent);
    return button.Add<PiggyBank>();
}

void PiggyBank::OnCreated() {
    Node& node = GetNode();
    // The button may sit on the root of the layout or on a child named "piggy".
    btnClick = node.Get<Button>();
    if (!btnClick) btnClick = &Find<Button>("piggy");
    txtValue = &Find<Text>("piggy-value");
    btnClick->OnClick(this, &PiggyBank::OnClick);
}

void PiggyBank::OnStarted() {
    txtValue->Set(std::to_string(PiggyBankPopup::Bank()));
    GetNode().SetActive(Wanted());
}

void PiggyBank::OnClick() {
    PlaySfx(SoundSfx::Click);
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowPiggyBank);
}

}  // namespace cv
