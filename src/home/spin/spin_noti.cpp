#include "home/spin/spin_noti.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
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

void SpinNoti::UpdateNoti() {
    if (Node* dot = noti.TryGet())
        if (Node* count = dot->FindById("count"))
            if (Text* text = count->Get<Text>()) {
                SpinController* controller = SpinController::Instance();
                text->Set(controller ? std::to_string(controller->GetTicket(TicketType::Normal)) : "");
            }
    NotiControll::UpdateNoti();
}

void SpinNoti::OnStarted() {
    // The controller's update action, and the grant's message that the controller passes on to it.
    SpinTicketUpdates::Of(GetWorld()).updateAc.Connect(this, &SpinNoti::UpdateNoti);
}

void SpinNoti::OnDestroyed() {
    SpinTicketUpdates::Of(GetWorld()).updateAc.Disconnect(*this);
    NotiControll::OnDestroyed();
}

}  // namespace cv
