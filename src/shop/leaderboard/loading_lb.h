#pragma once
#include <string>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class Text;

// The leaderboard's loading cover text: "Loading", "Loading.", "Loading..", "Loading...", 0.2 s each,
// round and round while it is shown.
class LoadingLB : public Component {
public:
    static constexpr double kStepSeconds = 0.2;

    Text* text = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void SetText(std::string value);

private:
    Routine LoopLoading();
};

}  // namespace cv
