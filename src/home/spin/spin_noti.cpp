#include "home/spin/spin_noti.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "home/spin/spin_controller.h"
#include "rewards/spin_ticket_label.h"

namespace cv {

SpinNoti& SpinNoti::Attach(Node& button) {
    Node& part = Layouts::Instantiate("spin/home_badge", button);
    // Under the button's own icon and label, over its face: the ring never hides the label.
    part.SetSiblingIndex(0);
    auto& badge = part.Add<SpinNoti>();
    badge.noti = Ref<Node>(&part.Require("badge"));
    return badge;
}

bool SpinNoti::AllowToShow() {
    SpinController* controller = SpinController::Instance();
    return controller && controller->GetTicket(TicketType::Normal) > 0;
}

void SpinNoti::OnActivated() {
    // Not the base's registration: this badge does not hear "System.UpdateNoti".
    UpdateNoti();
}

void SpinNoti::OnStarted() {
    // The controller's update action, and the grant's message that the controller passes on to it.
    SpinTicketUpdates::Of(GetWorld()).updateAc.Connect(*this, [this] { UpdateNoti(); });
    // The dot is given after the badge is made, so its first activation had none to set.
    UpdateNoti();
}

void SpinNoti::OnDestroyed() {
    SpinTicketUpdates::Of(GetWorld()).updateAc.Disconnect(*this);
    NotiControll::OnDestroyed();
}

}  // namespace cv
