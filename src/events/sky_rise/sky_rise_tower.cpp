/*
 * Shows the streak as a recycled scroll list and replays its latest change each time the component
 * becomes active. ReloadScrollView starts Loading, which fetches the nodes, places the list and
 * hands over to Character for the climb, the fall or the idle pose. The list runs from the top
 * down, so a streak id becomes a data index as totalNode - 1 - id. Loading and Character wait
 * across frames and hold the tower through a Ref, which they test again after a wait.
 */
#include "events/sky_rise/sky_rise_tower.h"

#include <algorithm>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "events/sky_rise/leaf_node.h"
#include "events/win_streak/win_streak_data_user.h"
#include "events/win_streak/win_streak_manage.h"
#include "platform/log.h"

namespace cv {

namespace {

constexpr LogTag kLog{"SkyRise"};

struct TowerStatics {
    Ref<SkyRiseEnhanceScroll> instance;
    bool canUpdateCharacterState = true;
};

// Input is switched by message, so a path that turns it off must lead to one that turns it on
// again.
void Touch(bool on) {
    MessageSystem::TriggerEvent(MessageKey::GameConsole::EnableCanvasRaycast, on);
}

}  // namespace

SkyRiseEnhanceScroll* SkyRiseEnhanceScroll::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<TowerStatics>().instance.TryGet() : nullptr;
}

bool& SkyRiseEnhanceScroll::canUpdateCharacterState() {
    return World::Current().Statics<TowerStatics>().canUpdateCharacterState;
}

void SkyRiseEnhanceScroll::OnCreated() {
    GetWorld().Statics<TowerStatics>().instance = Ref<SkyRiseEnhanceScroll>(this);
    if (WinStreakManage* manage = WinStreakManage::instance()) {
        _data = manage->GetNodeDataList();
        totalNode = manage->TotalNode();
    }
    RecyclingList* list = Get<RecyclingList>();
    if (!list) list = &GetNode().Add<RecyclingList>();
    list->itemLayout = std::string(kCellLayout);
    list->itemSize = NODE_LENGTH;
    list->gap = 0;
    list->padding = 0;
    list->bind = [this](Node& row, int index) { Bind(row, index); };
}

// The jump's step calls back through a raw this, so it is killed here. The shared instance is
// cleared only if it still points at this tower, which keeps a newer one registered.
void SkyRiseEnhanceScroll::OnDestroyed() {
    jump_.Kill();
    auto& statics = GetWorld().Statics<TowerStatics>();
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

void SkyRiseEnhanceScroll::OnActivated() {
    isFirstInit = true;
    ReloadScrollView();
}

// With 10 nodes and idCur 3, Idle gives d = 10 - 3 - 1 = 6, the current node itself, set 0.6 down
// the view. A climb or a fall gives 7, one cell lower.
SkyRiseEnhanceScroll::ListPlace SkyRiseEnhanceScroll::PlaceFor(int totalNode, int idCur, WinStreakState view) {
    int last = totalNode - 1;
    int d = totalNode - idCur - (view == WinStreakState::Idle ? 1 : 0);
    // A fall from the ground itself would point past the list: the ground is its last cell.
    d = std::min(d, last);
    // Close to the top there is too little list above to set a cell lower in the view, so the list
    // rests at its start.
    if (d < 2) return {0, 0};
    return {d, d == last ? 0.f : 0.6f};
}

RecyclingList* SkyRiseEnhanceScroll::List() const {
    return Get<RecyclingList>();
}

// Rows are reused while scrolling, so the LeafNode is added on a row's first use and afterwards
// only given new data.
void SkyRiseEnhanceScroll::Bind(Node& row, int index) {
    if (index < 0 || index >= GetNumberOfCells()) return;
    LeafNode* cell = row.Get<LeafNode>();
    if (!cell) cell = &row.Add<LeafNode>();
    cell->SetData(_data[static_cast<size_t>(index)]);
}

LeafNode* SkyRiseEnhanceScroll::CellAt(int dataIndex) const {
    RecyclingList* list = List();
    Node* row = list ? list->RowOf(dataIndex) : nullptr;
    return row ? row->Get<LeafNode>() : nullptr;
}

// Turns a point in a cell into a scroll position, 0 at the top and 1 at the bottom. It relies on
// cells being exactly NODE_LENGTH apart, hence the zero gap and padding. Ten cells make 8570; with
// a view of 2000 the travel is 6570, and index 6 at listOffset 0.6 gives (5142 - 1200) / 6570 =
// 0.6. Content no taller than the view cannot scroll and gives 0.
float SkyRiseEnhanceScroll::PositionFor(int dataIndex, float listOffset, float cellOffset) const {
    ScrollView* scroll = Get<ScrollView>();
    if (!scroll || !scroll->Content()) return 0;
    float view = GetNode().ComputedSize().y;
    float travel = scroll->Content()->ComputedSize().y - view;
    if (travel <= 0) return 0;
    float along = (static_cast<float>(dataIndex) + cellOffset) * NODE_LENGTH - listOffset * view;
    return std::clamp(along / travel, 0.f, 1.f);
}

void SkyRiseEnhanceScroll::SetPosition(float normalized) {
    if (ScrollView* scroll = Get<ScrollView>()) {
        // Leftover scroll movement would carry the list away from the position set next.
        scroll->StopMovement();
        scroll->SetNormalizedPosition({0, normalized});
    }
}

void SkyRiseEnhanceScroll::PlaceAt(int dataIndex, float listOffset, float cellOffset) {
    // A jump still running would overwrite this position on its next step.
    jump_.Kill();
    SetPosition(PositionFor(dataIndex, listOffset, cellOffset));
}

// The target is worked out once, at the start, so a change of size during the slide is not
// followed. A new jump replaces the one before it.
void SkyRiseEnhanceScroll::JumpIntoNode(int dataIndex, float listOffset, float cellOffset,
                                        const std::function<void()>& done) {
    jump_.Kill();
    ScrollView* scroll = Get<ScrollView>();
    float from = scroll ? scroll->NormalizedPosition().y : 0;
    float to = PositionFor(dataIndex, listOffset, cellOffset);
    jump_ = TweenNumber(this, from, to, scrollerTweenTime, [this](double t) { SetPosition(static_cast<float>(t)); })
                .SetEase(scrollerTweenType)
                .OnComplete([done] {
                    if (done) done();
                });
}

void SkyRiseEnhanceScroll::JumpToCurrent() {
    JumpIntoNode(totalNode - 1 - WinStreakDataUser::GetData().idCur, 0.5f, 0.5f);
}

void SkyRiseEnhanceScroll::ReloadScrollView() {
    // Stopping the earlier run keeps two of them from placing the list and replaying the streak at
    // once.
    loading_.Stop();
    loading_ = Start(Loading(Ref<SkyRiseEnhanceScroll>(this)));
}

Routine SkyRiseEnhanceScroll::Loading(Ref<SkyRiseEnhanceScroll> self) {
    // A fall leaves this off, so each load turns it on again before cells are bound.
    canUpdateCharacterState() = true;
    if (WinStreakManage* manage = WinStreakManage::instance()) {
        self->_data = manage->GetNodeDataList();
        self->totalNode = manage->TotalNode();
    }
    if (RecyclingList* list = self->List()) {
        list->SetCount(self->GetNumberOfCells());
        self->SetPosition(0);
    }
    // PositionFor needs the computed sizes of the view and the content, so placing waits until the
    // new count has had frames to take effect.
    co_await Frames(2);
    if (!self) co_return;
    const WinStreakDataUser& data = WinStreakDataUser::GetData();
    int cur = WinStreakManage::instance() ? WinStreakManage::instance()->Clamped(data.idCur) : data.idCur;
    ListPlace place = PlaceFor(self->totalNode, cur, data.view);
    self->PlaceAt(place.index, place.listOffset, 0);
    if (RecyclingList* list = self->List()) list->Refresh();
    // Character looks its cell up by row, so the rows for the new position get a frame to appear
    // first.
    co_await NextFrame();
    if (!self) co_return;
    co_await Character(self);
}

Routine SkyRiseEnhanceScroll::Character(Ref<SkyRiseEnhanceScroll> self) {
    WinStreakDataUser& data = WinStreakDataUser::GetData();
    int cur = WinStreakManage::instance() ? WinStreakManage::instance()->Clamped(data.idCur) : data.idCur;
    // The index and the cell are taken before ReplayStreak, so that the fall plays on the node
    // where the streak broke.
    int index = self->totalNode - 1 - cur;
    LeafNode* cell = self->CellAt(index);
    switch (data.view) {
        case WinStreakState::IncreaseStake:
            Touch(false);
            if (cell) {
                // Touch comes back when the cell reports the climb finished, or at once below if
                // there is no cell to report it.
                cell->HandleCharacterState(SkyRiseScrewState::Win, [] { Touch(true); });
            } else {
                kLog.Warn("Null Pos");
                Touch(true);
            }
            data.ObserveWinstreak();
            break;
        case WinStreakState::Lose: {
            Touch(false);
            if (cell)
                cell->HandleCharacterState(SkyRiseScrewState::Lose);
            else
                kLog.Warn("Null Pos");
            // The reset is saved as the fall starts: closing the panel now loses none of it.
            data.ReplayStreak();
            // Leaves the fall time to be seen before the list moves. The tower may be gone
            // afterwards, and touch must then be restored without it.
            co_await Seconds(1.5f);
            data.ObserveWinstreak();
            if (!self) {
                Touch(true);
                co_return;
            }
            // Set before the slide because cells come into view during it.
            canUpdateCharacterState() = false;
            int ground = self->totalNode - 1;
            // The ground cell is looked up on arrival, since its row may not exist until the slide
            // brings it into view.
            self->JumpIntoNode(ground, 0.5f, 0.5f, [tower = self, ground] {
                LeafNode* groundCell = tower ? tower->CellAt(ground) : nullptr;
                if (groundCell)
                    groundCell->HandleCharacterState(SkyRiseScrewState::Restart);
                else
                    kLog.Warn("Null Pos");
                Touch(true);
            });
            break;
        }
        case WinStreakState::Idle:
            if (cell) cell->HandleCharacterState(SkyRiseScrewState::Idle);
            data.ObserveWinstreak();
            break;
    }
}

void SkyRiseEnhanceScroll::IncreaseStreak() {
    WinStreakDataUser::GetData().IncStreak();
    ReloadScrollView();
}

void SkyRiseEnhanceScroll::Increase5Streak() {
    WinStreakDataUser& data = WinStreakDataUser::GetData();
    // The bound is tested before each step, so the run stops early once idCur reaches totalNode.
    for (int i = 0; i < 5 && data.idCur < totalNode; ++i) data.IncStreak();
    ReloadScrollView();
}

void SkyRiseEnhanceScroll::ResetWinstreak() {
    WinStreakDataUser::ResetNewStreakEvent();
    ReloadScrollView();
}

}  // namespace cv
