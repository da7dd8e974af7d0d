#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "events/mystic_brew/mystic_brew_mini_game.h"

namespace cv {

class BrewUI;
class MysticBrewHost;
class MysticDrawUI;
class Node;
class Text;
struct BrewMiniGameData;
struct CancelToken;
struct SpriteFrame;

// The board of one Zerevu Devi stage: a scrolling column of formula rows (the rows tried, then the
// current one) above the shelf of bottles. It builds itself from the rules, takes the bottle taps,
// runs the full-row check with its timing, stores the elixirs and the tried rows, brings a left stage
// back, and offers the hooks of the window's tutorial. The window makes one per stage (`Make`).
class MysticBrewUI : public Component {
public:
    static constexpr std::string_view kLayout = "events/mystic_brew/board";
    static constexpr std::string_view kTriedKey = "PlayingBrewData";
    static constexpr int kShelfPlaces = 7;

    // A board from its layout under `parent`.
    static MysticBrewUI& Make(Node& parent);

    bool isReady = false;
    Ref<MysticDrawUI> m_draws;
    std::unique_ptr<MysticBrewMiniGame> game;
    std::vector<Ref<BrewUI>> currentBrew;
    // The window's record, shared: the board writes its count into it before saving.
    BrewMiniGameData* dataSave = nullptr;
    // Every third tap in a row without elixirs (the window's hint); replaced whole by `ClearEvent`.
    std::unique_ptr<Signal<>> NoBrewShow3TimeAc = std::make_unique<Signal<>>();
    Node* draw_SpawnPos = nullptr;
    Node* brew_SpawnPos = nullptr;
    Node* contentRoll = nullptr;
    Node* triedOrder = nullptr;
    Text* messText = nullptr;
    uint8_t clickTime = 0;
    RoutineHandle checkFinish;

    void OnCreated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    // Builds the stage: `data` is the stage's own formula (kept by reference, see the rules), the
    // window's three outcomes are told before the board's own handlers.
    void OnCreatNewGame(std::vector<int32_t>& data, const std::vector<int32_t>& spawnOrder, BrewMiniGameData& record,
                        std::function<void()> onWin, std::function<void()> onLose, std::function<void()> onWrong);
    void ClearEvent();
    void Add3TimeShowAc(const Object& owner, std::function<void()> action);
    void SpawnNewDraw();
    void SpawnNextDraw();
    // A shelf bottle was tapped.
    void SetPos(BrewUI& brew);
    void CheckFinish();
    void CheckLose();
    void OnWrongOrder();
    void OnAlreadyTried(const std::vector<int32_t>& posWrong);
    void ShowMess(std::string_view text);
    void HideMess();
    void HideTried();
    void SaveList();
    bool HasList() const;
    // The stored rows of this stage; none (logged) when they do not read or are of another length.
    std::optional<std::vector<MysticBrewMiniGame::Row>> GetList() const;
    void DeleteList();
    void OnDrop(Node& pos, std::function<void()> action);
    bool OnTut() const;
    void ResetRoll();
    // Brings the roll at once to where `row` stands whole in view (the lessons point at a row).
    void ShowRow(const Node& row);
    void ShowTutBrew(std::shared_ptr<CancelToken> token, const SpriteFrame* sprite);
    void RemoveTutBrew();
    void AddOnWrongOrder(const Object& owner, std::function<void()> action);
    void RemoveOnWrongOrder(const Object& owner);
    void OnWrongOrderTut(const SpriteFrame* sprite, std::function<void()> action);
    void HideWrongOderTut() {}
    int BrewNeed() const { return game ? static_cast<int>(game->CorrectOrderData().size()) : 0; }
    int BrewLeft() const { return game ? game->BrewLeft() : 0; }
    Node& BrewSpawn() const { return *brew_SpawnPos; }
    bool IsPlaying() const { return game && game->IsPlaying(); }
    bool IsCheckFinish() const { return checkFinish.Running(); }
    bool IsWon() const { return won_; }
    void Add10Brew();
    void OnNextStage();

    // Whether a shelf tap would be taken now: ready, no check running, the row not won, and a shown
    // slot free (a bottle in flight already holds its slot).
    bool TakesTap() const;
    // Whether a shown slot of the current row holds no bottle, not even one on its way.
    bool ShownSlotFree() const;
    // The first row of the column (the wrong-row lesson's).
    MysticDrawUI* FirstRow() const;
    MysticBrewHost* Host() const;

private:
    static Routine NextDraw(Ref<MysticBrewUI> self);
    static Routine NewDraw(Ref<MysticBrewUI> self);
    static Routine Check(Ref<MysticBrewUI> self);
    static Routine TutBrew(Ref<MysticBrewUI> self, std::shared_ptr<CancelToken> token, const SpriteFrame* sprite);
    void OnWin();
    void StopMessTweens();
    // Owns the window's listeners on the model, so that `ClearEvent` removes only the board's own.
    Object hostListeners_;
    RoutineHandle layout_;
    RoutineHandle tutBrew_;
    bool won_ = false;
};

}  // namespace cv
