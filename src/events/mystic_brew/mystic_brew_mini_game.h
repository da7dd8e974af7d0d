#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/signal.h"

namespace cv {

// The rules of one Zerevu Devi stage: a hidden formula of brews, one per slot, and the row the player
// fills from the shelf. A full row is checked; the right bottles stay, the wrong ones go back, and a row
// already tried costs nothing the second time. No scene, no clock: the board drives it.
class MysticBrewMiniGame : public Object {
public:
    using Row = std::vector<int32_t>;

    int32_t brewLeft = 0;
    Signal<> OnCorrectOrder;
    Signal<> OnWrongOrder;
    // A bottle landed with slots still empty and no elixir left.
    Signal<> OnOutOfBrew;
    // A full row repeats a tried one: 1 at each wrong slot, else 0.
    Signal<const std::vector<int32_t>&> OnAlreadyTried;

    // `order` is the stage's own formula, kept by reference: the tutorial's rewrite changes it for the
    // rest of the run (the stored configuration is untouched). It must outlive the model.
    void CreatNewGame(Row& order, const Row& spawnOrder, int32_t brewLeft);
    void SetOrder(int index, int32_t brewID);
    // Whether any slot from `setIndex` on is still empty; false at or past the last slot.
    bool HasUnsetBrew(int setIndex) const;
    // Clears every wrong slot of the row, then tells whether none was wrong.
    void CheckOder(const std::function<void(bool)>& isComplete);
    void CheckFinish();
    // Run before a full row is revealed: a row tried before gives back its wrong slots' elixirs, clears
    // them and fires `OnAlreadyTried`; a new row is remembered. A row equal to the formula is never
    // refused, even when the tutorial's rewrite left it in the list.
    bool IsTried();
    // Takes a stored list (rows of the formula's length) and rebuilds the row from its last row's right slots.
    void SetTriedOrder(const std::vector<Row>& tried);
    bool IsFinishFromLastSave() const;
    // The tutorial's answer: slots 1 and 2 of the player's row swapped, so the first check shows slot 0
    // right and 1 and 2 wrong. Needs a formula of at least 3 slots; shorter ones are left alone.
    void SetTutOrder();
    std::string PlayingOrder() const;
    bool IsPlaying() const { return !playerSortOders.empty() && playerSortOders[0] != 0; }
    int32_t BrewLeft() const { return brewLeft; }
    const Row& CorrectOrderData() const;
    const Row& SpawnOderData() const { return spawnOders; }
    const Row& CurrentOrderData() const { return playerSortOders; }
    bool CheckLose();
    void PlusBrew(int32_t amount) { brewLeft += amount; }
    void OnNextStage() { OnCorrectOrder.Emit(); }

    const std::vector<Row>& TriedOrder() const { return triedOrder; }

private:
    Row* brewOrders = nullptr;
    Row spawnOders;
    Row playerSortOders;
    std::vector<Row> triedOrder;
};

// The tried rows as "PlayingBrewData" keeps them, [[3,1,5],[3,5,1]]. None, with the reason, when the text
// is not such a list or a row is not `length` long (a list of another stage's shape cannot be replayed).
std::optional<std::vector<MysticBrewMiniGame::Row>> ReadTriedOrder(std::string_view text, size_t length,
                                                                   std::string* why = nullptr);

}  // namespace cv
