#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "events/win_streak/win_streak_nodes.h"
#include "events/win_streak/win_streak_state.h"

namespace cv {

class LeafNode;
class RecyclingList;
class ScrollView;

// The tower page's list: one cell per node, the top node first and the ground last, made only for the
// nodes in view and reused as they scroll. Each time the page shows, it places the list on the streak and
// replays what happened since the last show: the climb onto a new node, or the fall of a broken streak,
// the slide down to the ground and the restart there.
//
// It stands on the node of a ScrollView whose content is the list's; the cell layout is
// "events/sky_rise/leaf_node".
class SkyRiseEnhanceScroll : public Component {
public:
    // Where the list rests when the page shows: the data index at the view's top and how far down the
    // view it sits. A climb or a fall still to play shows the node below the current one.
    struct ListPlace {
        int index = 0;
        float listOffset = 0;
    };
    static ListPlace PlaceFor(int totalNode, int idCur, WinStreakState view);

    static constexpr std::string_view kCellLayout = "events/sky_rise/leaf_node";
    static constexpr int NODE_LENGTH = 857;

    static SkyRiseEnhanceScroll* Instance();
    // Off while the tower slides to the ground: cells that come into view meanwhile show no climber.
    static bool& canUpdateCharacterState();

    std::vector<NodeData> _data;
    int totalNode = 0;
    bool isFirstInit = false;
    Ease scrollerTweenType = Ease::InOutSine;
    float scrollerTweenTime = 0.9f;

    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override;

    int GetNumberOfCells() const { return static_cast<int>(_data.size()); }
    RecyclingList* List() const;
    // The cell that shows a data index now, or none when it is out of view.
    LeafNode* CellAt(int dataIndex) const;

    // Puts the point `cellOffset` of a cell at the point `listOffset` of the view (0 top, 1 bottom),
    // tweened; `done` runs when it is there.
    void JumpIntoNode(int dataIndex, float listOffset, float cellOffset, const std::function<void()>& done = {});
    // The same at once.
    void PlaceAt(int dataIndex, float listOffset, float cellOffset);
    void JumpToTop() { JumpIntoNode(0, 0.5f, 0.5f); }
    void JumpToCurrent();
    void ReloadScrollView();

    // Test-build tools.
    void IncreaseStreak();
    void Increase5Streak();
    void ResetWinstreak();

private:
    void Bind(Node& row, int index);
    float PositionFor(int dataIndex, float listOffset, float cellOffset) const;
    void SetPosition(float normalized);
    static Routine Loading(Ref<SkyRiseEnhanceScroll> self);
    static Routine Character(Ref<SkyRiseEnhanceScroll> self);
    RoutineHandle loading_;
    Tween jump_;
};

}  // namespace cv
