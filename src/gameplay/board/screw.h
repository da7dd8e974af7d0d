#pragma once
#include <optional>
#include <string>

#include "engine/anim/rig.h"
#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/physics/circle_collider.h"
#include "gameplay/board/level_data.h"
#include "gameplay/board/screw_realtime_data.h"
#include "gameplay/board/two_dimension_object.h"

namespace cv {

class Hole;
class KeyBrennic;
class Level;
class LevelHolder;

// The rig skin of a screw-skin id: ids 0 to 11 give "1_wood", "3", "11", "2", "8", "7", "5", "9", "4",
// "6", "10", "12"; an id outside them gives "1_wood".
std::string ScrewSkinName(int id);

// A screw: its picture (the rig, drawn above every plate), the pin that holds the plates, its glow and
// its lock. Play on it (taps, travel) comes on top of this set-up.
class Screw : public TwoDimensionObject {
public:
    static constexpr float kPinRadius = 0.21f;
    static constexpr int kRestOrder = 100;

    // Builds a screw under the parent in the given skin.
    static Screw& Create(Node& parent, int skin = 0);

    Rig* skeleton = nullptr;
    Node* display = nullptr;  // the rig's node; its sorting order is the screw's
    CircleCollider* circleCollider2D = nullptr;
    BoardSprite* glow = nullptr;
    BoardSprite* lockspr = nullptr;
    std::optional<cv::ScrewData> screwData;
    bool selecting = false;
    bool isMoved = false;
    ScrewType screwType = ScrewType::None;
    KeyBrennic* key = nullptr;

    void OnSpawn();
    void SetScrewData(const cv::ScrewData& data);
    // The screw's place (and lock) written back into its record.
    cv::ScrewData GetLatestScrewData();
    // Unlocked: it takes taps.
    bool CanUse() const { return screwType == ScrewType::None; }
    // Shows the lock of that kind (or none), and colours the key to match.
    void SetSkin(ScrewType type);
    // The lock picture back at its place, fully shown.
    void InitKey();
    // Places the key of a locked screw (a zero scale counts as 1); an unlocked screw only hides its lock.
    void AddKey(Vec2 position, Vec3 rotation, Vec3 scale);
    // The key has arrived: the lock rises and fades away.
    void HideLock();
    // The lock pops in once the stage has settled.
    void EntranceLock();
    void DeleteKey();
    void SetScrewSkin(int id);
    // The glow of the Unscrew booster (not on a locked screw) and of the guiding steps (not on a locked
    // or moved one); both pulse.
    bool EnableGlow() const;
    void SetEnableGlow(bool on);
    void SetEnableGlowInTut(bool on);
    void SetSortingOrder(int order);

    // Play. A tap passes the gate (taps allowed, the screw unlocked), then picks the screw up, puts it
    // down, or removes it in the Unscrew booster's mode.
    void OnPressed();
    void DoInteractWithScrew(bool moved);
    void OnMovedAndScrewDown();
    bool IsSelecting() const { return selecting; }
    // Lifts the screw ("up", drawn above everything at once) or lowers it ("down", back among the
    // screws once that has played).
    void SetSelecting(bool value);
    // The pin stands in the hole at once, so the plates feel it there; the picture follows in 0.15 s.
    void MoveTo(Hole& hole);
    bool Travelling() const { return travel_.Active(); }
    // A travel cut short: the pin comes back to the screw and taps are allowed again.
    void CancelTravel();
    // Taken away by the Unscrew booster.
    void OnBeRemoved();
    // Collected for the screw-collecting event, when it runs: the screw leaves the board for its icon.
    void CollectForScrewQuest();

    ScrewRealtimeData TakeRealtimeData();
    // Back where it was, put down, on the board and locked as it was.
    void RestoreRealtimeData(const ScrewRealtimeData& data);

    void OnActivated() override;
    void OnDeactivated() override;

private:
    Level* BoardLevel() const;
    LevelHolder* Holder() const;
    void OnSelectScrew();
    void FinishTravel();
    void ReattachPin();
    Routine OrderDown(float seconds);

    void Glow(bool on);

    RoutineHandle setOrderDown_;
    Tween glowing_;
    Tween travel_;
    Ref<Hole> travelTo_;
};

}  // namespace cv
