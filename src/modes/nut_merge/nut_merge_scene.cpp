#include "modes/nut_merge/nut_merge_scene.h"

#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "gameplay/boosters/buy_booster_popup.h"
#include "modes/nut_merge/nut_merge_board.h"

namespace cv {

bool BuildNutMergeScene(Node& canvas, int level, std::string& error) {
    Node& screen = Layouts::Instantiate("modes/nut_merge/board", canvas);
    auto& board = screen.Add<NutMergeBoard>();
    if (!board.Load(level, error)) return false;
    // The buy window stays in the board's screen, hidden, so that it hears its message.
    Layouts::Instantiate("windows/buy_booster", screen).Add<BuyBoosterPopup>();
    return true;
}

}  // namespace cv
