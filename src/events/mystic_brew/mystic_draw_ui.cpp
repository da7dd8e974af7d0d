/*
 * Runs one row of bottle slots: it builds the row, drops bottles into the slots in order, reveals
 * the checked ones, pours them out and plays a timed hand lesson. OnCreated collects the slots
 * once, and the other methods reach them by index. Bottles may vanish while an animation runs, so
 * their callbacks hold Ref handles and test them on firing. The lesson shares the hand node and
 * two cancel tokens with the clean-up in OnDeactivated.
 */
#include "events/mystic_brew/mystic_draw_ui.h"

#include <algorithm>
#include <string>

#include "core/tutorial/tutorial_panel.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/linear_layout.h"
#include "events/mystic_brew/brew_ui.h"
#include "events/mystic_brew/draw_part_ui.h"
#include "events/mystic_brew/mystic_brew_host.h"
#include "events/mystic_brew/mystic_brew_ui.h"

namespace cv {

namespace {

// The original layouts measured in world units of a hundred canvas units.
constexpr float kWorldUnit = 100;

// Counts `seconds` of game time down, ending early when the overlay's step is done.
Routine CountDownOrDone(float seconds) {
    World* world = &World::Current();
    // The deadline is taken once, but the panel is looked up at every check, so while no panel
    // exists the time alone ends the wait.
    double until = world->time.time + seconds;
    co_await Until([world, until] {
        TutorialPanel* panel = TutorialPanel::instace();
        return world->time.time >= until || (panel && panel->IsTutDone());
    });
}

}  // namespace

MysticDrawUI& MysticDrawUI::Make(Node& column, bool finished) {
    Node& node = Layouts::Instantiate(finished ? kFinishedLayout : kLayout, column);
    auto& row = node.Add<MysticDrawUI>();
    if (finished) {
        // Add must already have run OnCreated here, since that fills posBrews; with an empty list
        // the finished row would get no bottles.
        for (DrawPartUI* slot : row.posBrews) BrewUI::Make(slot->HoldPos()).CanMove = false;
    } else {
        // A playable row waits hidden until its bottles are in and it grows in.
        node.SetActive(false);
    }
    return row;
}

void MysticDrawUI::OnCreated() {
    rect = &GetNode();
    tut = GetNode().FindById("hand");
    if (tut) tut->SetActive(false);
    // Slots are found by consecutive ids and the first gap ends the search: slot-0, slot-1 and
    // slot-3 give a row of two slots.
    for (int i = 0; i < kMaxSlots; ++i) {
        Node* slot = GetNode().FindById("slot-" + std::to_string(i));
        if (!slot) break;
        posBrews.push_back(&slot->Add<DrawPartUI>());
    }
}

void MysticDrawUI::OnDeactivated() {
    // The lesson stops first, so that it cannot wake later and show the hand again.
    lesson_.Stop();
    tween.Kill();
    HideTut();
    CancelSources();
}

void MysticDrawUI::OnDestroyed() {
    OnDeactivated();
}

// Sets the flag before letting go of a token, because the tutorial step holds the same shared
// token: a plain reset would leave that step uncancelled.
void MysticDrawUI::CancelSources() {
    if (source && !source->cancelled) source->cancelled = true;
    if (source2 && !source2->cancelled) source2->cancelled = true;
    source.reset();
    source2.reset();
}

void MysticDrawUI::Spawn(MysticBrewUI* board, int length) {
    controller = board ? Ref<MysticBrewUI>(board) : Ref<MysticBrewUI>();
    // A row of 5 slots spawned with length 4 hides slot 4, yet that slot stays in posBrews and
    // counts in SlotCount().
    for (int i = 0; i < SlotCount(); ++i) Part(i).GetNode().SetActive(i < length);
}

void MysticDrawUI::SetData(const std::vector<int32_t>& data, const std::vector<int32_t>& rightOrder) {
    for (int i = 0; i < SlotCount(); ++i) {
        bool shown = i < static_cast<int>(data.size());
        Part(i).GetNode().SetActive(shown);
        if (!shown) continue;
        size_t at = static_cast<size_t>(i);
        // A bottle is right when its value matches at the same index: data {3, 1, 2} against {3,
        // 2, 1} marks only slot 0. Indexes past the end of rightOrder count as wrong.
        bool right = at < rightOrder.size() && data[at] == rightOrder[at];
        if (right) Part(i).SetCorrectIm();
        if (BrewUI* brew = Part(i).Brew()) brew->SetOrder(data[at], right);
    }
}

int MysticDrawUI::GetNextPos() const {
    for (int i = 0; i < SlotCount(); ++i)
        if (!Part(i).HasBrew()) return i;
    // A full row answers with its last slot. A row without slots gives -1, for which Part()
    // throws, so callers need at least one slot.
    return SlotCount() - 1;
}

void MysticDrawUI::SetToNextPos(BrewUI& brew, std::function<void(int)> parentIndex) {
    int p = GetNextPos();
    brew.PlayTingSound();
    Ref<BrewUI> bottle(&brew);
    // The index chosen at the start is handed back on landing, since asking again by then could
    // give another slot. `done` gets it even if the bottle no longer exists.
    brew.DoMove(Part(p).HoldPos(), [bottle, p, done = std::move(parentIndex)] {
        if (BrewUI* landed = bottle.TryGet()) landed->PushDownAnim();
        if (done) done(p);
    });
}

void MysticDrawUI::SetImmedialtyBrew(BrewUI& brew, int pos) {
    brew.SetTo(Part(pos).HoldPos());
    Part(pos).SetCorrect(false);
}

void MysticDrawUI::AppearAnim() {
    GetNode().SetActive(true);
    tween.Kill();
    Node* row = &GetNode();
    LinearLayout* column = row->Parent() ? row->Parent()->Get<LinearLayout>() : nullptr;
    Ref<LinearLayout> columnRef = column ? Ref<LinearLayout>(column) : Ref<LinearLayout>();
    row->size = {1080, 0};
    // Grown in, the roll shows it.
    Ref<MysticBrewUI> board = controller;
    tween = TweenNumber(this, 0, targetHeigth, 0.5f, [row, columnRef](double height) {
                row->size = {1080, static_cast<float>(height)};
                // The column is laid out again at each step to make room for the growing row.
                // Under a parent without a LinearLayout only the row's own size changes.
                if (LinearLayout* layout = columnRef.TryGet()) {
                    layout->MarkDirty();
                    layout->Apply(true);
                }
            }).OnComplete([board] {
        if (MysticBrewUI* owner = board.TryGet()) owner->ResetRoll();
    });
}

bool MysticDrawUI::IsReadyToCheckFinish() const {
    // A row without slots counts as ready, as all_of is true for no elements; slots hidden by
    // Spawn are asked too.
    return std::all_of(posBrews.begin(), posBrews.end(), [](const DrawPartUI* slot) { return slot->IsReady(); });
}

// Takes the order by value because the routine outlives the call, and the caller's list may be
// gone after the first wait.
Routine MysticDrawUI::DeactiveWrongBrew(std::vector<int32_t> correctOrder) {
    Ref<MysticDrawUI> self(this);
    int count = std::min(static_cast<int>(correctOrder.size()), SlotCount());
    for (int i = 0; i < count; ++i) {
        if (!self) co_return;
        BrewUI* brew = self->Part(i).Brew();
        // An empty slot is passed over without a wait, so 4 bottles take about one second at 0.25
        // each.
        if (!brew) continue;
        if (brew->ID() == correctOrder[static_cast<size_t>(i)])
            self->Part(i).SetCorrect(true);
        else
            brew->Wrong();
        co_await Seconds(0.25f);
    }
}

void MysticDrawUI::DoFill(Node& pos, std::function<void()> action) {
    const auto& points = pos.Children();
    // Without pour points nothing moves and `action` never runs.
    if (points.empty()) return;
    // The bottles of one pour share this holder. A new pour makes a new one, so callbacks left
    // from an earlier pour keep their own.
    pourEnd_ = std::make_shared<std::function<void()>>(std::move(action));
    std::shared_ptr<std::function<void()>> end = pourEnd_;
    for (int i = 0; i < SlotCount(); ++i) {
        BrewUI* brew = Part(i).Brew();
        if (!brew) continue;
        Ref<BrewUI> bottle(brew);
        Ref<Node> slot(&Part(i).HoldPos());
        brew->DoFillAnim([bottle, slot, end] {
            BrewUI* poured = bottle.TryGet();
            if (!poured) return;
            poured->DoScale0([bottle, slot, end] {
                BrewUI* gone = bottle.TryGet();
                Node* hold = slot.TryGet();
                if (!gone || !hold) return;
                gone->GetNode().SetParent(*hold);
                gone->GetNode().position = {0, 0};
                // The first bottle to get here moves the function out and empties the holder, and
                // later ones stop at this test. The explicit null matters, since a moved-from
                // std::function has unspecified content.
                if (!*end) return;
                std::function<void()> run = std::move(*end);
                *end = nullptr;
                DelayedCall(&gone->GetNode(), 0.2f, std::move(run));
            });
        });
        // Slots share the points in turn: with 3 points, slots 0 to 4 go to points 0, 1, 2, 0, 1.
        Node& point = *points[static_cast<size_t>(i) % points.size()];
        brew->DoMove(point, {});
        brew->GetNode().scale = {1, 1};
    }
}

void MysticDrawUI::ShowTut(Vec2 worldPosition) {
    if (!tut) return;
    tut->SetActive(true);
    tut->SetWorldPosition(worldPosition);
    // Ends the previous bob before the new one starts, or two endless tweens would drive the same
    // height.
    handTween_.Kill();
    handTween_ = DoMoveY(*tut, tut->position.y + 20, 0.4f).SetLoops(-1, LoopType::Yoyo);
}

void MysticDrawUI::HideTut() {
    if (!tut) return;
    handTween_.Kill();
    tut->SetActive(false);
}

void MysticDrawUI::ShowTutDraw(const SpriteFrame* sprite, std::function<void()> action) {
    // A lesson still under way ends here without calling its action.
    lesson_.Stop();
    lesson_ = Start(RunShowTutDraw(sprite, std::move(action)));
}

Routine MysticDrawUI::RunShowTutDraw(const SpriteFrame* sprite, std::function<void()> action) {
    Ref<MysticDrawUI> self(this);
    source = std::make_shared<CancelToken>();
    co_await Seconds(1);
    // The row may be destroyed during a wait, so `self` is tested after each one before any member
    // is touched.
    if (!self) co_return;
    // The roll has come to rest on the newest row; the lesson's row must stand whole in view.
    if (MysticBrewUI* board = controller.TryGet()) board->ShowRow(GetNode());
    TutorialPanel* panel = TutorialPanel::instace();
    auto step = [sprite](Node& target, std::string text, std::shared_ptr<CancelToken> token) {
        TutorialStep s;
        s.target = &target;
        s.content = std::move(text);
        s.addPos = {0, -1.7f * kWorldUnit};
        s.addPosHand = {0, kWorldUnit};
        s.allowTab = true;
        s.token = std::move(token);
        s.overrideBox = sprite;
        s.overridCol = kBrewTutColor;
        s.outLine = 3;
        return s;
    };
    // A row of fewer than three slots skips both steps and goes straight to the clean-up and the
    // action.
    if (SlotCount() >= 3) {
        BrewUI* first = Part(0).Brew();
        if (first && first->IsCorrect()) {
            if (panel) Start(panel->SetUp(step(Part(0).GetNode(), "Correct place!", source)));
            ShowTut(Part(0).HoldPos().WorldPosition() + Vec2{0, kWorldUnit});
            co_await CountDownOrDone(2);
            if (!self) co_return;
        }
        // The first step's token is cancelled before the next steps get fresh ones; reusing it
        // would hand them a token already cancelled. There are two because both steps can be on
        // show together.
        CancelSources();
        Part(0).RemoveHightLigh();
        source = std::make_shared<CancelToken>();
        source2 = std::make_shared<CancelToken>();
        BrewUI* second = Part(1).Brew();
        BrewUI* third = Part(2).Brew();
        panel = TutorialPanel::instace();
        if (panel && second && !second->IsCorrect())
            Start(panel->SetUp(step(Part(1).GetNode(), "Wrong place!", source)));
        if (panel && third && !third->IsCorrect())
            Start(panel->SetUp(step(Part(2).GetNode(), "Wrong place!", source2)));
        // The hand points between the two slots: x of 100 and 300 gives 200, and it stands 100
        // units above them.
        Vec2 middle = (Part(1).HoldPos().WorldPosition() + Part(2).HoldPos().WorldPosition()) * 0.5f;
        ShowTut(middle + Vec2{0, kWorldUnit});
        co_await CountDownOrDone(2);
        if (!self) co_return;
    }
    HideWrongOrderTut();
    if (action) action();
}

void MysticDrawUI::HideWrongOrderTut() {
    HideTut();
    CancelSources();
    // Slot 0 is not touched here, as the lesson takes its highlight off between the two steps.
    if (SlotCount() >= 3) {
        Part(1).RemoveHightLigh();
        Part(2).RemoveHightLigh();
    }
}

}  // namespace cv
