#pragma once
#include "engine/scene/component.h"

namespace cv {

struct InputEvent;
class Node;

// The debug console of the test build: a panel over every screen, opened and closed by typing the
// backquote. Its one page is the game's CheatOptions.
class DebugConsole : public Component {
public:
    static constexpr const char* kToggleKey = "`";

    static DebugConsole* Instance();
    // Makes the console, hidden, over everything under `overlay`.
    static DebugConsole& Build(Node& overlay);
    // The toggle key typed while a console exists: it opens or closes, and the key goes no further.
    static bool TakesKey(const InputEvent& event);

    void Show();
    void Hide();
    bool Shown() const;

    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace cv
