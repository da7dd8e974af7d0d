/*
 * Runs the board of one stage, from its stored rows to the verdict on each full row.
 * `OnCreatNewGame` wires the rules model's signals and starts the layout: `NewDraw` replays the
 * stored rows and `NextDraw` adds the row to fill and its shelf. A tap enters at `SetPos`, which
 * spends an elixir and sends the bottle to a slot; the landing that fills the row starts `Check`,
 * and the model's verdict comes back through its signals. `isReady`, `won_` and the `checkFinish`
 * handle together decide whether taps are taken. After a wrong row, the count and the tried rows
 * are saved before the next row is laid out.
 */
#include "events/mystic_brew/mystic_brew_ui.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/prefs/device.h"
#include "core/tutorial/tutorial_panel.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/mystic_brew/brew_mini_game_data.h"
#include "events/mystic_brew/brew_ui.h"
#include "events/mystic_brew/draw_part_ui.h"
#include "events/mystic_brew/mystic_brew_host.h"
#include "events/mystic_brew/mystic_brew_manager.h"
#include "events/mystic_brew/mystic_draw_ui.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {
constexpr LogTag kLog{"MysticBrew"};
}

MysticBrewUI& MysticBrewUI::Make(Node& parent) {
    return Layouts::Instantiate(kLayout, parent).Add<MysticBrewUI>();
}

// The column that scrolls and the parent of new rows are the same node, so the rows' order among
// its children is their order on screen.
void MysticBrewUI::OnCreated() {
    contentRoll = &GetNode().Require("rows-content");
    draw_SpawnPos = contentRoll;
    brew_SpawnPos = &GetNode().Require("shelf");
    triedOrder = &GetNode().Require("message");
    messText = &GetNode().Find<Text>("message-text");
    triedOrder->SetActive(false);
}

void MysticBrewUI::OnDeactivated() {
    StopMessTweens();
}

// The message's hide tween holds a bare pointer to its box, so it must not outlive the board.
void MysticBrewUI::OnDestroyed() {
    StopMessTweens();
}

void MysticBrewUI::StopMessTweens() {
    if (triedOrder) KillTweens(*triedOrder);
}

// The search starts at the parent node. Callers must expect null, which `OnTut` reads as no
// tutorial.
MysticBrewHost* MysticBrewUI::Host() const {
    Node* parent = GetNode().Parent();
    return parent ? parent->GetInParent<MysticBrewHost>() : nullptr;
}

// The board must be ready before `SpawnNewDraw`, which does nothing otherwise. The window's
// listeners hang on `hostListeners_` and the board's on itself. As the window hears a wrong row
// first, the record it sees then does not yet hold the new count of elixirs: `OnWrongOrder` writes
// that afterwards.
void MysticBrewUI::OnCreatNewGame(std::vector<int32_t>& data, const std::vector<int32_t>& spawnOrder,
                                  BrewMiniGameData& record, std::function<void()> onWin, std::function<void()> onLose,
                                  std::function<void()> onWrong) {
    kLog.Debug("Creat new Game");
    isReady = true;
    won_ = false;
    dataSave = &record;
    game = std::make_unique<MysticBrewMiniGame>();
    if (onWin) game->OnCorrectOrder.Connect(hostListeners_, std::move(onWin));
    game->OnCorrectOrder.Connect(this, &MysticBrewUI::OnWin);
    if (onLose) game->OnOutOfBrew.Connect(hostListeners_, std::move(onLose));
    if (onWrong) game->OnWrongOrder.Connect(hostListeners_, std::move(onWrong));
    game->OnWrongOrder.Connect(this, &MysticBrewUI::OnWrongOrder);
    game->OnAlreadyTried.Connect(*this, [this](const std::vector<int32_t>& wrong) { OnAlreadyTried(wrong); });
    game->CreatNewGame(data, spawnOrder, record.brewLeft);
    HideMess();
    SpawnNewDraw();
}

// `won_` stays set until the next `OnCreatNewGame`, so the finished row takes no more taps even
// after the check has ended.
void MysticBrewUI::OnWin() {
    won_ = true;
    HideMess();
}

// Only the board's own handlers leave the model; the window's, and those added through
// `AddOnWrongOrder`, stay connected. The hint signal is replaced instead, which drops all its
// listeners at once.
void MysticBrewUI::ClearEvent() {
    if (game) {
        game->OnWrongOrder.Disconnect(*this);
        game->OnAlreadyTried.Disconnect(*this);
        game->OnCorrectOrder.Disconnect(*this);
    }
    NoBrewShow3TimeAc = std::make_unique<Signal<>>();
}

void MysticBrewUI::Add3TimeShowAc(const Object& owner, std::function<void()> action) {
    NoBrewShow3TimeAc->Connect(owner, std::move(action));
}

// Stopping the old layout first keeps two routines from filling the same column. While `NextDraw`
// runs, `isReady` is false and a call here is ignored.
void MysticBrewUI::SpawnNewDraw() {
    if (!isReady) return;
    layout_.Stop();
    layout_ = Start(NewDraw(Ref<MysticBrewUI>(this)));
}

void MysticBrewUI::SpawnNextDraw() {
    if (!isReady) return;
    layout_.Stop();
    layout_ = Start(NextDraw(Ref<MysticBrewUI>(this)));
}

// Lays out the row to fill and its shelf. Taps are refused from the first lines until the
// appearance has played, and `self` is tested after each wait because the board may be gone by
// then.
Routine MysticBrewUI::NextDraw(Ref<MysticBrewUI> self) {
    self->checkFinish.Stop();
    self->isReady = false;
    self->checkFinish = {};
    self->currentBrew.clear();
    MysticBrewMiniGame::Row shelf = self->game->SpawnOderData();
    MysticBrewMiniGame::Row current = self->game->CurrentOrderData();
    if (MysticDrawUI* previous = self->m_draws.TryGet()) previous->HideTut();
    // Bottles left on the shelf by the last row make way for the new row's.
    for (const auto& place : self->brew_SpawnPos->Children())
        for (const auto& left : place->Children())
            if (left->Get<BrewUI>()) left->Destroy();
    MysticDrawUI& row = MysticDrawUI::Make(*self->draw_SpawnPos, false);
    self->m_draws = Ref<MysticDrawUI>(&row);
    row.Spawn(self.TryGet(), static_cast<int>(self->game->CorrectOrderData().size()));
    const auto& places = self->brew_SpawnPos->Children();
    // The stage's bottles stand centred on the shelf, as far apart as the layout spaces its places.
    float spacing = places.size() > 1 ? places[1]->position.x - places[0]->position.x : 0;
    // With more bottles than places, only the first ones are laid out.
    size_t used = std::min(shelf.size(), places.size());
    // For example, four bottles at a spacing of 120 stand at -180, -60, 60 and 180.
    for (size_t i = 0; i < used; ++i)
        places[i]->position.x = (static_cast<float>(i) - static_cast<float>(used - 1) / 2) * spacing;
    for (size_t i = 0; i < used; ++i) {
        Node& place = *places[i];
        BrewUI& brew = BrewUI::Make(place);
        self->currentBrew.emplace_back(&brew);
        brew.SetUp(self.TryGet(), shelf[i]);
        // A bottle whose id the current order already holds goes straight into its slot and its
        // shelf place is hidden. With 7 at index 1 of the current order, bottle 7 starts in slot
        // 1. The first match counts, so an id held twice would lead to the earlier slot.
        auto fixed = std::find(current.begin(), current.end(), shelf[i]);
        if (fixed != current.end()) {
            place.SetActive(false);
            brew.IdleAnim();
            row.SetImmedialtyBrew(brew, static_cast<int>(fixed - current.begin()));
        } else {
            place.SetActive(true);
        }
    }
    // Shelf places past this stage's shelf stay empty.
    for (size_t i = shelf.size(); i < places.size(); ++i) places[i]->SetActive(false);
    co_await Seconds(0.2f);
    if (!self) co_return;
    row.AppearAnim();
    for (const Ref<BrewUI>& brew : self->currentBrew)
        if (BrewUI* bottle = brew.TryGet()) bottle->AppearAnim();
    MysticBrewManager::PlaySFXPropApper();
    co_await Seconds(0.1f);
    if (!self) co_return;
    MysticBrewManager::PlaySFXPropApper();
    self->isReady = true;
}

// Brings back a stage left earlier: with no stored rows it lays out a fresh one, otherwise it
// shows each tried row and then adds the row to fill.
Routine MysticBrewUI::NewDraw(Ref<MysticBrewUI> self) {
    std::optional<std::vector<MysticBrewMiniGame::Row>> stored = self->GetList();
    if (!stored || stored->empty()) {
        co_await NextDraw(self);
        co_return;
    }
    // The model needs the tried rows before it can tell whether the last one finished the stage,
    // and before `NextDraw` reads the current order.
    self->game->SetTriedOrder(*stored);
    const MysticBrewMiniGame::Row& formula = self->game->CorrectOrderData();
    for (const MysticBrewMiniGame::Row& tried : *stored) {
        MysticDrawUI& row = MysticDrawUI::Make(*self->draw_SpawnPos, true);
        self->m_draws = Ref<MysticDrawUI>(&row);
        row.controller = self;
        row.SetData(tried, formula);
        row.GetNode().SetActive(true);
    }
    // The last stored row already ended the stage, so no new row is added. The model is asked
    // directly, not through `Check`, so no play event is logged.
    if (self->game->IsFinishFromLastSave()) {
        co_await Seconds(0.4f);
        if (self) self->game->CheckFinish();
        co_return;
    }
    co_await NextDraw(self);
}

bool MysticBrewUI::TakesTap() const {
    if (!isReady || !game || IsCheckFinish() || won_) return false;
    return ShownSlotFree();
}

// The smaller of the two counts bounds the loop: a formula of 4 on a row of 6 slots looks at slots
// 0 to 3 only.
bool MysticBrewUI::ShownSlotFree() const {
    MysticDrawUI* row = m_draws.TryGet();
    if (!row) return false;
    int shown = std::min(BrewNeed(), row->SlotCount());
    for (int i = 0; i < shown; ++i)
        if (!row->Part(i).HasBrew()) return true;
    return false;
}

// A tap that `TakesTap` refuses neither shows the message nor counts towards the hint; a tap that
// spends an elixir sets that count back to 0.
void MysticBrewUI::SetPos(BrewUI& brew) {
    if (!TakesTap()) return;
    if (game->BrewLeft() <= 0) {
        clickTime += 1;
        if (clickTime >= 3) {
            NoBrewShow3TimeAc->Emit();
            clickTime = 0;
        }
        ShowMess("No elixirs left!");
        return;
    }
    clickTime = 0;
    ResetRoll();
    // Spent at the tap, not at the landing, so quick taps cannot use more elixirs than there are.
    // The record keeps its old count until the row proves wrong.
    game->brewLeft -= 1;
    Ref<MysticBrewUI> self(this);
    Ref<BrewUI> bottle(&brew);
    // The action runs when the bottle lands, by which time the board or the bottle may be gone;
    // hence the two weak references.
    m_draws->SetToNextPos(brew, [self, bottle](int p) {
        MysticBrewUI* board = self.TryGet();
        BrewUI* landed = bottle.TryGet();
        if (!board || !landed || !board->game) return;
        board->game->SetOrder(p, landed->ID());
        if (!board->game->HasUnsetBrew(p))
            board->CheckFinish();
        else if (board->ShownSlotFree())
            // Out of elixirs only with a slot that no bottle is on its way to: the last elixirs tapped
            // quickly still fill the row, and its check follows.
            board->CheckLose();
    });
}

// From here `IsCheckFinish` holds, and with it the refusal of taps.
void MysticBrewUI::CheckFinish() {
    HideTried();
    checkFinish.Stop();
    checkFinish = Start(Check(Ref<MysticBrewUI>(this)));
}

// Waits for the row's bottles to settle, lets the model reject a repeated order, plays the row's
// wrong bottles, and only then asks for the verdict.
Routine MysticBrewUI::Check(Ref<MysticBrewUI> self) {
    co_await Until([self] {
        MysticDrawUI* row = self ? self->m_draws.TryGet() : nullptr;
        return !row || row->IsReadyToCheckFinish();
    });
    if (!self) co_return;
    kLog.Debug("Check Finish");
    co_await Seconds(0.8f);
    if (!self) co_return;
    if (self->OnTut()) self->game->SetTutOrder();
    // A repeated order gets no verdict and no new row. Clearing the handle lets the player go on
    // with the same row.
    if (self->game->IsTried()) {
        self->checkFinish = {};
        co_return;
    }
    if (MysticDrawUI* row = self->m_draws.TryGet()) co_await row->DeactiveWrongBrew(self->game->CorrectOrderData());
    if (!self) co_return;
    co_await Seconds(0.2f);
    if (!self) co_return;
    // Read before the verdict, whose listeners may change the record. The index counts from 0, so
    // the first stage is logged as `MysticalBrew_Play_01`.
    int stage = self->dataSave ? self->dataSave->currentStage + 1 : 1;
    self->game->CheckFinish();
    Device::LogEvent(fmt::format("MysticalBrew_Play_{:02}", stage));
    co_await NextFrame();
}

// The count includes bottles still in flight, so the caller tests for a free slot first. With 2
// elixirs and 2 empty slots tapped quickly, the first landing finds the count at 0 but no free
// slot, and the second starts the check.
void MysticBrewUI::CheckLose() {
    if (game && game->BrewLeft() == 0) game->OnOutOfBrew.Emit();
}

void MysticBrewUI::OnWrongOrder() {
    kLog.Debug("On wrong order");
    MysticBrewManager::PlaySFXWrong();
    if (dataSave) {
        dataSave->brewLeft = game->BrewLeft();
        dataSave->Save();
    }
    SaveList();
    // The check that told us is still on the stack; the next row is laid out by a routine of its own.
    isReady = true;
    // `NextDraw` begins by stopping `checkFinish`; the handle is emptied first so that this does
    // not reach the check now calling.
    checkFinish = {};
    SpawnNextDraw();
}

// `posWrong` has one flag per slot, and 1 sends that slot's bottle home: {0, 1, 0, 1} returns
// those of slots 1 and 3.
void MysticBrewUI::OnAlreadyTried(const std::vector<int32_t>& posWrong) {
    ShowMess("You already tried this order!");
    MysticDrawUI* row = m_draws.TryGet();
    if (!row) return;
    const auto& places = brew_SpawnPos->Children();
    const MysticBrewMiniGame::Row& shelf = game->SpawnOderData();
    for (size_t i = 0; i < posWrong.size() && static_cast<int>(i) < row->SlotCount(); ++i) {
        if (posWrong[i] != 1) continue;
        BrewUI* brew = row->Part(static_cast<int>(i)).Brew();
        if (!brew || places.empty()) continue;
        auto found = std::find(shelf.begin(), shelf.end(), brew->ID());
        // The home place has the bottle's index on the shelf: on a shelf of {4, 9, 2}, bottle 9
        // returns to place 1. An id not found goes to place 0, and the index is held to the last
        // place.
        size_t index = found == shelf.end() ? 0 : static_cast<size_t>(found - shelf.begin());
        index = std::min(index, places.size() - 1);
        Node& place = *places[index];
        place.SetActive(true);
        Ref<BrewUI> bottle(brew);
        brew->DoMove(place, [bottle] {
            if (BrewUI* back = bottle.TryGet()) back->ResetCanMove();
        });
    }
}

// Old tweens go first, or an earlier hide could switch the box off under the new text. The hide is
// queued at once: the box grows until 0.3 s, starts shrinking at 1 s and is off at 1.3 s.
void MysticBrewUI::ShowMess(std::string_view text) {
    if (messText) messText->Set(std::string(text));
    StopMessTweens();
    triedOrder->SetActive(true);
    triedOrder->scale = {0, 0};
    DoScale(*triedOrder, 1.f, 0.3f).SetEase(Ease::OutBack);
    HideTried();
}

void MysticBrewUI::HideTried() {
    Node* box = triedOrder;
    DoScale(*box, 0.f, 0.3f).SetDelay(1).SetEase(Ease::InBack).OnComplete([box] { box->SetActive(false); });
}

void MysticBrewUI::HideMess() {
    StopMessTweens();
    triedOrder->SetActive(false);
}

void MysticBrewUI::SaveList() {
    if (game) Device::Prefs().SetString(kTriedKey, game->PlayingOrder());
}

bool MysticBrewUI::HasList() const {
    return Device::Prefs().HasKey(kTriedKey);
}

// The formula's length is needed to read the text, so there are no rows before the game is made.
std::optional<std::vector<MysticBrewMiniGame::Row>> MysticBrewUI::GetList() const {
    if (!HasList() || !game) return std::nullopt;
    std::string text = Device::Prefs().GetString(kTriedKey);
    std::string why;
    auto rows = ReadTriedOrder(text, game->CorrectOrderData().size(), &why);
    if (!rows) kLog.Warn("the stored rows \"{}\" do not read ({}): the stage starts afresh", text, why);
    return rows;
}

// One key serves all stages, so rows left in it would be offered to the next stage's board too.
void MysticBrewUI::DeleteList() {
    Device::Prefs().DeleteKey(kTriedKey);
}

// Without a current row the action is not called.
void MysticBrewUI::OnDrop(Node& pos, std::function<void()> action) {
    if (MysticDrawUI* row = m_draws.TryGet()) row->DoFill(pos, std::move(action));
}

bool MysticBrewUI::OnTut() const {
    MysticBrewHost* host = Host();
    return host && host->IsTut();
}

void MysticBrewUI::ResetRoll() {
    // The newest row is the column's last: the roll comes to rest with it in view.
    Node* content = contentRoll;
    Node* view = content->Parent();
    if (!view) return;
    // Content 900 high in a view of 600 moves to -300; content that fits goes to 0.
    float overflow = content->ComputedSize().y - view->ComputedSize().y;
    KillTweens(*content);
    DoMoveY(*content, overflow > 0 ? -overflow : 0, 0.1f);
}

// A row at y 500, 200 high with its pivot at 0.5, has its top at 400; with 300 of overflow the
// content stops at -300. Killing the tweens keeps a running `ResetRoll` from moving it away again.
void MysticBrewUI::ShowRow(const Node& row) {
    Node* content = contentRoll;
    Node* view = content->Parent();
    if (!view || row.Parent() != content) return;
    // The content's own top is 0; a row lies below the rows before it.
    float top = row.position.y - row.size.y * row.pivot.y;
    float overflow = std::max(0.f, content->ComputedSize().y - view->ComputedSize().y);
    KillTweens(*content);
    content->position.y = -std::clamp(top, 0.f, overflow);
}

void MysticBrewUI::ShowTutBrew(std::shared_ptr<CancelToken> token, const SpriteFrame* sprite) {
    tutBrew_.Stop();
    tutBrew_ = Start(TutBrew(Ref<MysticBrewUI>(this), std::move(token), sprite));
}

Routine MysticBrewUI::TutBrew(Ref<MysticBrewUI> self, std::shared_ptr<CancelToken> token, const SpriteFrame* sprite) {
    for (const Ref<BrewUI>& brew : self->currentBrew) {
        BrewUI* bottle = brew.TryGet();
        // A bottle on the shelf is a grandchild of the shelf node; those already set in the row
        // get no hint.
        if (bottle && bottle->GetNode().Parent() && bottle->GetNode().Parent()->Parent() == self->brew_SpawnPos)
            bottle->ShowTut();
    }
    TutorialPanel* panel = TutorialPanel::instace();
    if (!panel) co_return;
    TutorialStep step;
    step.target = self->brew_SpawnPos;
    step.content = "Use your elixirs to find the correct formula!";
    step.addPos = {0, -440};
    step.addPosHand = {0, 4000};
    step.hasHand = false;
    step.allowTab = false;
    step.token = std::move(token);
    step.overrideBox = sprite;
    step.overridCol = kBrewTutColor;
    step.outLine = 3;
    co_await panel->SetUp(step);
}

// Goes through all the row's bottles, not just those on the shelf, since one may have left it
// after its hint was shown.
void MysticBrewUI::RemoveTutBrew() {
    for (const Ref<BrewUI>& brew : currentBrew)
        if (BrewUI* bottle = brew.TryGet()) bottle->HideTut();
    if (TutorialPanel* panel = TutorialPanel::instace()) panel->RemoveHightligh(*brew_SpawnPos);
}

// Needs a game, so it has no effect before `OnCreatNewGame`. The listener comes after the board's
// own, so when it is called the row is saved and the next layout started.
void MysticBrewUI::AddOnWrongOrder(const Object& owner, std::function<void()> action) {
    if (game) game->OnWrongOrder.Connect(owner, std::move(action));
}

void MysticBrewUI::RemoveOnWrongOrder(const Object& owner) {
    if (game) game->OnWrongOrder.Disconnect(owner);
}

// The wrong-row lesson uses this instead of `m_draws`, which may already be the next row.
MysticDrawUI* MysticBrewUI::FirstRow() const {
    for (const auto& child : draw_SpawnPos->Children())
        if (!child->Destroying())
            if (MysticDrawUI* row = child->Get<MysticDrawUI>()) return row;
    return nullptr;
}

void MysticBrewUI::OnWrongOrderTut(const SpriteFrame* sprite, std::function<void()> action) {
    if (MysticDrawUI* row = FirstRow()) row->ShowTutDraw(sprite, std::move(action));
}

void MysticBrewUI::Add10Brew() {
    if (!game) return;
    game->PlusBrew(5);
    if (dataSave) {
        // Added to rather than copied from the model, because the record still counts the elixirs
        // of the unfinished row: after three taps, 12 in the record and 9 in the model become 17
        // and 14.
        dataSave->brewLeft += 5;
        dataSave->Save();
    }
}

// Moves the model on and then saves the record; no row is laid out here.
void MysticBrewUI::OnNextStage() {
    if (!game) return;
    game->OnNextStage();
    if (dataSave) dataSave->Save();
}

}  // namespace cv
