/*
 * Holds the nut-merge board as plain data and applies its moves. After SetupScrewNut, a tap runs
 * Drop, which asks CanSelect, saves the bolt for undo, places the front nut and merges it
 * downwards. The caller then advances the queue with UpdateListScrewNutReady and, when the move
 * asks for it, calls CheckGameOver. Once the queue has advanced there is one queue snapshot more
 * than there are undo steps, and UndoBolt takes one off each, so an undo between Drop and the
 * advance would break the pairing.
 */
#include "modes/nut_merge/bolt_manager.h"

#include <algorithm>

#include "modes/nut_merge/nut_spawner.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"nut-merge"};
constexpr size_t kMaxBolts = 6;
}  // namespace

int Bolt::GetIDSlotFree() const {
    for (int i = 0; i < kSlots; ++i) {
        if (!screwNuts[static_cast<size_t>(i)]) return i;
    }
    return -1;
}

int Bolt::GetValueTopScrewNut() const {
    const auto& nut = screwNuts[kTopSlot - 1];
    return nut ? nut->value : 0;
}

bool Bolt::CanDropOnTop(int value) const {
    // A full bolt gives -1, which is not kTopSlot and so passes here; Accepts adds the test that
    // refuses it. With slots 0 to 4 filled and an 8 in slot 4, another 8 passes and a 4 does not.
    return GetIDSlotFree() != kTopSlot || value == GetValueTopScrewNut();
}

int Bolt::GetScrewNutOnTop() const {
    if (screwNuts[kTopSlot]) return kTopSlot;
    for (int i = kTopSlot - 1; i >= 0; --i) {
        if (screwNuts[static_cast<size_t>(i)]) return i;
    }
    return -1;
}

bool Bolt::AddMoreScrew() {
    int slot = GetIDSlotFree();
    if (slot < 0) return false;
    // The nut's value is 0, which CheckCanMergeNoAction refuses, so two blanks never merge.
    screwNuts[static_cast<size_t>(slot)] = ScrewNut{};
    return true;
}

void Bolt::ResetBolt() {
    ID = 0;
    screwNuts.fill(std::nullopt);
}

bool CheckCanMergeNoAction(const std::optional<ScrewNut>& upper, const std::optional<ScrewNut>& lower) {
    return upper && lower && upper->value != 0 && upper->value != kScrewMaxValue && upper->value == lower->value;
}

BoltManager::BoltManager(ScrewNutController& spawner, Random& random, bool tutorialDone, int queueSlots,
                         int lockedSlots)
    : spawner_(spawner), random_(random), tutorialDone_(tutorialDone) {
    // The queue advances by sliding slot 1 into slot 0, so it needs two slots at least.
    screwNutReady.resize(static_cast<size_t>(std::max(queueSlots, 2)));
    // Counted from the back, so the locks fall on the last slots: with 4 slots and 2 locked, slots
    // 2 and 3 give 2 and 1 and are locked, while slots 0 and 1 give 4 and 3 and stay open.
    for (size_t i = 0; i < screwNutReady.size(); ++i)
        screwNutReady[i].isLock = static_cast<int>(screwNutReady.size() - i) <= lockedSlots;
}

void BoltManager::SetupScrewNut() {
    for (SlotScrewNutReady& slot : screwNutReady)
        slot.value = static_cast<int>(spawner_.GetScrewNutValue(random_, tutorialDone_));
    AddListScrewNutReady();
}

// Only the values are stored, not the locks, so an undo does not lock a slot again that was opened
// in the meantime.
void BoltManager::AddListScrewNutReady() {
    ListScrewNutReadyData snapshot;
    for (const SlotScrewNutReady& slot : screwNutReady) snapshot.screwNuts.push_back({0, slot.value});
    listScrewNutReadyDatas.push_back(std::move(snapshot));
}

void BoltManager::UndoListScrewNutReady() {
    if (listScrewNutReadyDatas.size() < 2) return;
    // The newest snapshot is the queue as it stands now, so the one before it is the state to go
    // back to.
    const ListScrewNutReadyData& previous = listScrewNutReadyDatas[listScrewNutReadyDatas.size() - 2];
    for (size_t i = 0; i < screwNutReady.size() && i < previous.screwNuts.size(); ++i)
        screwNutReady[i].value = previous.screwNuts[i].value;
    listScrewNutReadyDatas.pop_back();
}

Bolt& BoltManager::AddBolt() {
    Bolt& bolt = bolts.emplace_back();
    // The ID equals the bolt's index, which CanSelect and Drop count on when they index the vector
    // with it. The returned reference holds only until the next bolt is added, as the vector may
    // then move its elements.
    bolt.ID = static_cast<int>(bolts.size() - 1);
    return bolt;
}

Bolt* BoltManager::FindBolt(int id) {
    auto found = std::find_if(bolts.begin(), bolts.end(), [id](const Bolt& bolt) { return bolt.ID == id; });
    return found == bolts.end() ? nullptr : &*found;
}

bool BoltManager::InitScrew(int boltID, int slot, const ScrewNutLevelData& data) {
    Bolt* bolt = FindBolt(boltID);
    if (!bolt || slot < 0 || slot >= Bolt::kSlots) return false;
    // Replaces whatever the slot held and merges nothing, so a preset may stack equal nuts.
    bolt->screwNuts[static_cast<size_t>(slot)] = ScrewNut{data.screwNutType, data.value};
    return true;
}

bool BoltManager::CanSelect(int boltID) const {
    if (lost || boltID < 0 || static_cast<size_t>(boltID) >= bolts.size()) return false;
    return bolts[static_cast<size_t>(boltID)].Accepts(GetValueSrewNutReady());
}

void BoltManager::AddStep(const Bolt& bolt) {
    BoltSaveData step;
    step.boltID = bolt.ID;
    for (int i = 0; i < Bolt::kSlots; ++i) {
        if (const auto& nut = bolt.screwNuts[static_cast<size_t>(i)]) step.screwNutSaveDatas.push_back({i, nut->value});
    }
    boltSaveDatas.push_back(std::move(step));
}

std::optional<NutMove> BoltManager::Drop(int boltID) {
    if (!CanSelect(boltID)) return std::nullopt;
    Bolt& bolt = bolts[static_cast<size_t>(boltID)];
    // Saved before the nut lands; a later call would store the board that undo is meant to leave.
    AddStep(bolt);
    NutMove move;
    move.boltID = boltID;
    move.value = GetValueSrewNutReady();
    move.landingSlot = bolt.GetIDSlotFree();
    bolt.screwNuts[static_cast<size_t>(move.landingSlot)] = ScrewNut{ScrewNutType::Normal, move.value};
    // The upper nut is absorbed into the lower one, which doubles and tests the nut under it in turn.
    int slot = move.landingSlot;
    // For example, a 2 dropped on 8, 4, 2 lands in slot 3 and makes 4 in slot 2, then 8 in slot 1,
    // then 16 in slot 0, so merges holds 4, 8, 16 and the resting slot is 0.
    while (slot > 0) {
        std::optional<ScrewNut>& upper = bolt.screwNuts[static_cast<size_t>(slot)];
        std::optional<ScrewNut>& lower = bolt.screwNuts[static_cast<size_t>(slot - 1)];
        if (!lower || !CheckCanMergeNoAction(upper, lower)) break;
        upper.reset();
        // Anything above the absorbed nut closes the gap.
        for (int above = slot + 1; above < Bolt::kSlots; ++above)
            std::swap(bolt.screwNuts[static_cast<size_t>(above - 1)], bolt.screwNuts[static_cast<size_t>(above)]);
        --slot;
        // Closing the gap moved only the absorbed nut's slot and those above it, so this reference
        // still names the nut below.
        ScrewNut& merged = *lower;
        merged.value *= 2;
        move.merges.push_back(merged.value);
        spawner_.AddNewNumberToList(merged.value);
        if (onMerged) onMerged(merged.value);
    }
    move.restingSlot = slot;
    // A nut that ends high up may have closed the board: a 131072 resting in the top slot included.
    move.checkGameOver = slot >= Bolt::kTopSlot - 1;
    return move;
}

// Drop leaves the front value in the queue, so this must follow each accepted drop or the same nut
// would be offered again. Values move while locks stay with their slots: 2, 4, 8, 2 becomes 4, 8,
// 2 and a new draw.
void BoltManager::UpdateListScrewNutReady() {
    for (size_t s = 0; s + 1 < screwNutReady.size(); ++s) screwNutReady[s].value = screwNutReady[s + 1].value;
    screwNutReady.back().value = static_cast<int>(spawner_.GetScrewNutValue(random_, tutorialDone_));
    AddListScrewNutReady();
}

bool BoltManager::CheckGameOver() {
    int front = GetValueSrewNutReady();
    if (std::any_of(bolts.begin(), bolts.end(), [front](const Bolt& bolt) { return bolt.Accepts(front); }))
        return false;
    // From here CanSelect refuses every bolt until ContinueAfterLoss clears the flag, even though
    // the picks below already free some slots.
    lost = true;
    FindScrewNutOnTop();
    return true;
}

bool BoltManager::IsHaveScrewNutOnBolt() const {
    return std::any_of(bolts.begin(), bolts.end(), [](const Bolt& bolt) {
        return std::any_of(bolt.screwNuts.begin(), bolt.screwNuts.end(),
                           [](const auto& nut) { return nut.has_value(); });
    });
}

void BoltManager::FindScrewNutOnTop() {
    screwNutsDestroy.clear();
    // Fewer bolts are cleared deeper: three bolts get 3 passes, four get 2, and five or six get 1.
    // The limit of 5 picks can end it sooner, so three full bolts lose 3 nuts in the first pass
    // and 2 in the second.
    size_t passes = bolts.size() >= 5 ? 1 : kMaxBolts - bolts.size();
    for (size_t pass = 0; pass < passes; ++pass) {
        for (Bolt& bolt : bolts) {
            if (screwNutsDestroy.size() >= 5) return;
            int slot = bolt.GetScrewNutOnTop();
            if (slot < 0) continue;
            std::optional<ScrewNut>& top = bolt.screwNuts[static_cast<size_t>(slot)];
            if (!top) continue;
            screwNutsDestroy.push_back({bolt.ID, slot, top->value});
            // Emptied at once, so the next pass finds the nut beneath it.
            top.reset();
        }
    }
}

void BoltManager::ContinueAfterLoss() {
    screwNutsDestroy.clear();
    boltSaveDatas.clear();
    // The snapshot kept is the current queue, the state the next move's undo returns to. The size
    // test also keeps end() - 1 valid, which it is not on an empty list.
    if (listScrewNutReadyDatas.size() > 1)
        listScrewNutReadyDatas.erase(listScrewNutReadyDatas.begin(), listScrewNutReadyDatas.end() - 1);
    lost = false;
}

std::optional<int> BoltManager::UndoBolt() {
    if (bolts.empty() || boltSaveDatas.empty()) return std::nullopt;
    const BoltSaveData& step = boltSaveDatas.back();
    // Find the bolt before touching the queue: a step whose bolt is gone changes nothing.
    Bolt* bolt = step.boltID < 0 ? nullptr : FindBolt(step.boltID);
    if (!bolt) {
        kLog.Warn("undo step names bolt {}, which the board no longer has", step.boltID);
        return std::nullopt;
    }
    // The queue's numbers come back, but the draw is not rewound: the next advance asks the
    // spawner for a new last value.
    UndoListScrewNutReady();
    // Entries are taken by position: a step is always a gapless stack from the bottom.
    for (size_t i = 0; i < Bolt::kSlots; ++i) {
        // A step stores values without types, so each nut returns as Normal; slots past the saved
        // count are emptied.
        if (i < step.screwNutSaveDatas.size())
            bolt->screwNuts[i] = ScrewNut{ScrewNutType::Normal, step.screwNutSaveDatas[i].value};
        else
            bolt->screwNuts[i].reset();
    }
    int restored = bolt->ID;
    boltSaveDatas.pop_back();
    return restored;
}

}  // namespace cv
