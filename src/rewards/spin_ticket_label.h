#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"

namespace cv {

class Button;
class Text;

// What the spin-ticket labels need of the lucky spin: the action it runs whenever the player's spin
// tickets change. The wheel's controller emits it; with no wheel in the game the labels still show the
// saved count each time they appear.
struct SpinTicketUpdates {
    Signal<> updateAc;

    static SpinTicketUpdates& Of(World& world);
};

// A small label of the spin tickets the player holds, kept current by the wheel's update action and by
// "Player.UpdateSpinTicketTextNoAction", which the grant sends when it pays spin tickets. Its
// button takes taps and does nothing with them, so a tap on it does not reach what lies below.
class SpinTicket : public Component {
public:
    Ref<Button> btn;
    Ref<Text> amountText;

    // The saved spin tickets, into the label.
    void Refresh();

    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace cv
