#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/render/graphic.h"
#include "engine/scene/component.h"

namespace cv {

class MysticBrewUI;
class Node;
class Rig;

// One brew bottle: its liquid's colour, the moves between shelf and slot, and its right, wrong, pour
// and appear animations. The bottle's rig has the clips "idle", "shake", "fly" and "pour" on track 0
// and the triggers "pop" and "wrong" (track 1) and "correct" (track 2); "wrong" and "pop" drain the
// liquid, so a broken bottle is told from a right one by the liquid's horizontal scale.
// A bottle on its way is drawn unclipped: it belongs to its slot from the start of the flight, but
// it crosses the edge of the rows' scrolling well, which would cut it in half.
class BrewUI : public Component, public DrawScope {
public:
    enum class BrewSkin : int {
        rainbow = 0,
        red = 1,
        blue = 2,
        yellow = 3,
        green = 4,
        orange = 5,
        cyan = 6,
        violet = 7
    };
    static constexpr std::string_view kLayout = "events/mystic_brew/bottle";
    static constexpr std::string_view kRig = "events/mystic_brew/bottle";
    static constexpr int kAnimTrack = 1;
    static constexpr int kAuraTrack = 2;
    // While it moves, a bottle draws over the rows and the shelf.
    static constexpr int kMovingOrder = 40;

    // A bottle from its layout, under `parent`.
    static BrewUI& Make(Node& parent);

    int id = 0;
    Ref<MysticBrewUI> controller;
    Rig* preview = nullptr;
    Node* canvas = nullptr;
    // The liquid variants the bottle picks one of; each is an attachment of the rig's liquid slot.
    std::vector<std::string> fxLiquids{"liquid_a", "liquid_b", "liquid_c"};
    bool CanMove = true;
    Node* tut = nullptr;

    void OnCreated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void EnterScope(DrawState& state, const Node& node) const override;

    void SetUp(MysticBrewUI* board, int brewId);
    void SetSkin();
    std::string GetSkinName() const;
    static std::string SkinName(int brewId);
    void SetOrder(int brewId, bool isCorrect);
    void AppearAnim();
    void OnClick();
    void DoMove(Node& parent, std::function<void()> onMoveComplete);
    void SetTo(Node& parent);
    void ResetCanMove() { CanMove = true; }
    void Correct(bool hasSound);
    void Wrong();
    void PlayTingSound();
    void IdleAnim();
    void PushDownAnim();
    // "fly" then "pour"; `ac` runs once when the pour ends.
    void DoFillAnim(std::function<void()> ac);
    void DoScale0(std::function<void()> ac);
    void ShowTut();
    void HideTut();
    int ID() const { return id; }
    bool IsReady() const { return !CanMove; }
    bool IsCorrect() const;
    // The liquid's horizontal scale as the rig poses it now.
    float LiquidScaleX() const;

private:
    static Routine DelayTingSound(Ref<BrewUI> self);
    void Trigger(int track, std::string_view clip);
    Tween handTween_;
    std::string liquid_;
    bool flying_ = false;
};

}  // namespace cv
