#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

class BrewUI;
class DrawPartUI;
class MysticBrewUI;
class Node;
struct CancelToken;
struct SpriteFrame;

// One formula row of the board: its slots, the bottles placed into them, the reveal of a checked row,
// the pour of a winning one and the wrong-row lesson of the tutorial. A playable row starts empty; a
// finished row (a row tried earlier, shown again) gets a bottle in every slot.
class MysticDrawUI : public Component {
public:
    static constexpr std::string_view kLayout = "events/mystic_brew/row";
    static constexpr std::string_view kFinishedLayout = "events/mystic_brew/row_finished";
    static constexpr int kMaxSlots = 7;

    // A row from its layout, appended to `column`; a finished row with a bottle in each slot.
    static MysticDrawUI& Make(Node& column, bool finished);

    Ref<MysticBrewUI> controller;
    float targetHeigth = 340;
    Node* rect = nullptr;
    std::vector<DrawPartUI*> posBrews;
    Tween tween;
    std::shared_ptr<CancelToken> source;
    std::shared_ptr<CancelToken> source2;
    Node* tut = nullptr;

    void OnCreated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    DrawPartUI& Part(int i) const { return *posBrews.at(static_cast<size_t>(i)); }
    int SlotCount() const { return static_cast<int>(posBrews.size()); }
    void Spawn(MysticBrewUI* board, int length);
    void SetData(const std::vector<int32_t>& data, const std::vector<int32_t>& rightOrder);
    int GetNextPos() const;
    void SetToNextPos(BrewUI& brew, std::function<void(int)> parentIndex);
    void SetImmedialtyBrew(BrewUI& brew, int pos);
    void AppearAnim();
    bool IsReadyToCheckFinish() const;
    // Reveals a checked row slot by slot: right bottles shine, wrong ones break.
    Routine DeactiveWrongBrew(std::vector<int32_t> correctOrder);
    // Pours every bottle to the pour points under `pos`; `action` runs once, after the first has poured.
    void DoFill(Node& pos, std::function<void()> action);
    void ShowTut(Vec2 worldPosition);
    void HideTut();
    void ShowTutDraw(const SpriteFrame* sprite, std::function<void()> action);
    Routine RunShowTutDraw(const SpriteFrame* sprite, std::function<void()> action);
    void HideWrongOrderTut();
    bool IsFinishOrder() const { return false; }

private:
    void CancelSources();
    RoutineHandle lesson_;
    Tween handTween_;
    // The pour's end: the first bottle to finish takes it.
    std::shared_ptr<std::function<void()>> pourEnd_;
};

}  // namespace cv
