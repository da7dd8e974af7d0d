#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "modes/nut_merge/level_design.h"

namespace cv {

class Random;
class ScrewNutController;

// The highest nut: two of them never merge.
inline constexpr int kScrewMaxValue = 131072;

struct ScrewNut {
    ScrewNutType screwNutType = ScrewNutType::Normal;
    int value = 0;
};

// One bolt: six slots from the bottom. Slot 5, the top one, takes a nut only when it will merge with the
// nut below, so slot 4 is the highest ordinary slot.
struct Bolt {
    static constexpr int kSlots = 6;
    static constexpr int kTopSlot = kSlots - 1;

    int ID = 0;
    std::array<std::optional<ScrewNut>, kSlots> screwNuts;

    // The lowest empty slot, -1 when the bolt is full.
    int GetIDSlotFree() const;
    bool IsFullSlot() const { return GetIDSlotFree() < 0; }
    // The value in slot 4, 0 when it is empty.
    int GetValueTopScrewNut() const;
    // False only when the next nut would enter the top slot without merging.
    bool CanDropOnTop(int value) const;
    bool Accepts(int value) const { return CanDropOnTop(value) && !IsFullSlot(); }
    // The slot to clear after a loss: the top slot first, so no gap is left under it, then the highest of
    // the ordinary slots; -1 when the bolt is empty.
    int GetScrewNutOnTop() const;
    // Puts a nut as the pool gives it, blank, in the lowest empty slot; false when the bolt is full.
    bool AddMoreScrew();
    void ResetBolt();
};

// The merge rule: a nut merges into the one below when both hold the same number, neither blank nor the
// highest.
bool CheckCanMergeNoAction(const std::optional<ScrewNut>& upper, const std::optional<ScrewNut>& lower);

struct ScrewNutSaveData {
    int ID = 0;
    int value = 0;
};

// One undo step: the tapped bolt's nuts before the move, bottom first.
struct BoltSaveData {
    int boltID = -1;
    std::vector<ScrewNutSaveData> screwNutSaveDatas;
};

// The queue's values at one moment, slot 0 first.
struct ListScrewNutReadyData {
    std::vector<ScrewNutSaveData> screwNuts;
};

// One slot of the ready queue. A locked slot still carries its value; it only hides it.
struct SlotScrewNutReady {
    int value = 0;
    bool isLock = false;
};

// What one drop did, for the view to play back.
struct NutMove {
    int boltID = 0;
    int value = 0;
    int landingSlot = 0;
    // The number each merge made, in order, from the landing slot downwards.
    std::vector<int> merges;
    int restingSlot = 0;
    // The move ended in slot 4 or 5 without a further merge: once the queue has advanced, see whether any
    // bolt still takes the next nut.
    bool checkGameOver = false;
};

// A nut taken off a bolt after a loss.
struct PickedNut {
    int boltID = 0;
    int slot = 0;
    int value = 0;
};

// The nut-merge board's rules: bolts, the ready queue, drops and merges, the loss and undo. It knows
// nothing of the screen: the view plays each move back and calls the next step when its animation ends.
class BoltManager {
public:
    BoltManager(ScrewNutController& spawner, Random& random, bool tutorialDone, int queueSlots = 4,
                int lockedSlots = 2);

    std::vector<Bolt> bolts;
    std::vector<SlotScrewNutReady> screwNutReady;
    std::vector<BoltSaveData> boltSaveDatas;
    std::vector<ListScrewNutReadyData> listScrewNutReadyDatas;
    std::vector<PickedNut> screwNutsDestroy;
    bool lost = false;

    // Fills every queue slot from the spawner and records the first snapshot.
    void SetupScrewNut();
    void AddListScrewNutReady();
    void UndoListScrewNutReady();

    Bolt& AddBolt();
    Bolt* FindBolt(int id);
    // Places a preset nut in a slot of a bolt; false when the bolt or slot does not exist.
    bool InitScrew(int boltID, int slot, const ScrewNutLevelData& data);

    int GetValueSrewNutReady() const { return screwNutReady.front().value; }
    bool CanSelect(int boltID) const;
    // The tap: records the undo step and drops the front nut on the bolt; nullopt when the bolt refuses it.
    std::optional<NutMove> Drop(int boltID);
    // The queue moves up one slot and the last slot draws a new number.
    void UpdateListScrewNutReady();
    // True when no bolt takes the front nut: the board is lost. It then picks the nuts a continue clears.
    bool CheckGameOver();
    bool IsHaveScrewNutOnBolt() const;
    void FindScrewNutOnTop();
    // A continue after a loss: the picked nuts go, the undo history is dropped but the queue's newest
    // snapshot, and play goes on.
    void ContinueAfterLoss();

    bool IsHaveStepUndo() const { return !boltSaveDatas.empty(); }
    // Puts the newest move's bolt and the queue back. Returns the bolt it restored, or nullopt when there is
    // nothing to undo, in which case nothing changes.
    std::optional<int> UndoBolt();

    // Every merged number, after the spawner has learned it.
    std::function<void(int value)> onMerged;

private:
    void AddStep(const Bolt& bolt);

    ScrewNutController& spawner_;
    Random& random_;
    bool tutorialDone_;
};

}  // namespace cv
