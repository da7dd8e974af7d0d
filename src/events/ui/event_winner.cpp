/*
 * Fills the winner's picture, medal and rank number from the current player and a place; Bind must
 * run before Show, which uses all four pointers it finds.
 */
#include "events/ui/event_winner.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/framework/event_links.h"
#include "events/ui/player_picture.h"

namespace cv {

void EventWinner::Bind(Node& panel) {
    ava = &panel.Find<Image>("reward-ava");
    frame = &panel.Find<Image>("reward-frame");
    medal = &panel.Find<Image>("reward-medal");
    rank = &panel.Find<Text>("reward-rank");
}

void EventWinner::Show(int place) {
    EventPlayerInfo me = EventLinks::Current().Player();
    ShowPlayerPicture(*ava, *frame, me.ava, me.frame);
    // Place 2 reads medals[1]. The size is tested before the read, so a short list or a null entry
    // just hides the medal.
    bool medalled = place >= 1 && place <= 3 && static_cast<size_t>(place) <= medals.size() &&
                    medals[static_cast<size_t>(place - 1)];
    if (medalled) medal->sprite = medals[static_cast<size_t>(place - 1)];
    medal->GetNode().SetActive(medalled);
    rank->Set(std::to_string(place));
    rank->GetNode().SetActive(place > 3);
}

}  // namespace cv
