#pragma once
#include "engine/scene/component.h"
#include "gameplay/results/result_links.h"

namespace cv {

// Hears the result of each level played in normal mode: a win means the events moved on, so the next
// home visit starts with the progress fly-in. A loss leaves the flag as it was.
class WinProgressListener : public Component, public LevelResultListener {
public:
    void OnLevelResult(const LevelResult& result) override;
    void OnDestroyed() override;
};

}  // namespace cv
