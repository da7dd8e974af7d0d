#pragma once
#include "engine/scene/math.h"

namespace cv {

class Node;

// What the board asks of the window it stands in: whether the first-visit tutorial runs (the board
// then rewrites the formula before each check) and the break effect of a wrong bottle. The window
// implements it; a board on its own (a test, the gallery) finds none and plays without.
class MysticBrewHost {
public:
    virtual ~MysticBrewHost() = default;
    virtual bool IsTut() const = 0;
    // Plays break effect number `index` at the target's place.
    virtual void PlayParticle(Node& target, int index) = 0;
};

// The text colour of every tutorial message of the event, an orange.
inline constexpr Color kBrewTutColor{1, 0.6327303f, 0, 1};

}  // namespace cv
