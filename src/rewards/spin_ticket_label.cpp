/*
 * Keeps a text label equal to the saved spin-ticket count while the label is active. A per-world
 * signal and a bus message both lead to the same refresh, which reads the count from the save
 * again instead of taking an amount from the sender.
 */
#include "rewards/spin_ticket_label.h"

#include <string>
#include <vector>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace cv {

SpinTicketUpdates& SpinTicketUpdates::Of(World& world) {
    return world.Statics<SpinTicketUpdates>();
}

// Subscribes first and refreshes last, so changes made while the label was inactive show up too.
// References already set are kept.
void SpinTicket::OnActivated() {
    if (!btn) btn = Ref<Button>(GetNode().Get<Button>());
    if (!amountText) {
        std::vector<Text*> texts;
        GetNode().GetInChildren(texts, true);
        if (!texts.empty()) amountText = Ref<Text>(texts.front());
    }
    if (Button* button = btn.TryGet()) button->OnClick(*this, [] {});
    SpinTicketUpdates::Of(GetWorld()).updateAc.Connect(this, &SpinTicket::Refresh);
    // Tickets paid through the grant announce themselves only on the bus; the label follows them too.
    MessageSystem::StartListening(MessageKey::Player::UpdateSpinTicketTextNoAction, this, &SpinTicket::Refresh);
    Refresh();
}

// Undoes the three connections made in OnActivated; the references stay for the next activation.
void SpinTicket::OnDeactivated() {
    if (Button* button = btn.TryGet()) button->onClick.Disconnect(*this);
    SpinTicketUpdates::Of(GetWorld()).updateAc.Disconnect(*this);
    MessageSystem::StopListening(MessageKey::Player::UpdateSpinTicketTextNoAction, this, &SpinTicket::Refresh);
}

void SpinTicket::Refresh() {
    if (Text* label = amountText.TryGet())
        label->Set(std::to_string(DataPlayer::GetModule<PlayerInventoryData>().GetSpinTicket()));
}

}  // namespace cv
