#pragma once
#include <string_view>

#include "engine/anim/routine.h"
#include "engine/scene/ref.h"
#include "home/buttons/feature_btn.h"

namespace cv {

class ClockUI;
class IconGift;
class Image;
class Node;
class ParticleEmitter;
class ScrewQuestManager;
struct DataQuestPinSO;

// Revez Ovede's bar on Home, which is also its button: the tier being filled with its reward (the chest
// on the last tier), its pins, and the time left. Each time it is shown it plays the latest pin update
// (the fly-in of pins, then the bar filling) and pays the tiers that update completed.
class ProgressQuestPin : public FeatureBtn {
public:
    static constexpr std::string_view kLayout = "events/quest_pin/bar";

    bool isHomeBtn = true;
    Image* bar = nullptr;
    Text* rateTxt = nullptr;
    IconGift* iconGift = nullptr;
    Image* chest = nullptr;
    Node* startPosEf = nullptr;
    Node* endPosEf = nullptr;
    ClockUI* clockUI = nullptr;
    Node* parentInHome = nullptr;
    ParticleEmitter* particle = nullptr;

    void OnCreated() override;
    void OnActivated() override;

    void OnClick();
    void LoadRemote() override;
    void DisplayLevelUnlock() override;
    void UpdateVisual(bool updateFill);
    bool IsLastGift() const;
    bool IsLastGiftWithIdPre() const;
    bool IsOutOfGift() const;
    void HighlightSparkle();
    // The test build's: 50 pins, then the bar runs as if shown again.
    void CheatIncPinAndUpdate();

    // The fill as it now stands, 0..1.
    float Fill() const;

private:
    static Routine SetUp(Ref<ProgressQuestPin> self);
    static Routine Anim(Ref<ProgressQuestPin> self);
    void Activate();
    void Completion(int idCur, int pins);
    void Progress(float to);
    void FillTo(float from, float to, float seconds, std::function<void()> done);
    const DataQuestPinSO* Ladder() const;
};

}  // namespace cv
