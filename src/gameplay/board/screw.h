#pragma once
#include <optional>
#include <string>

#include "engine/anim/rig.h"
#include "engine/anim/tween.h"
#include "engine/physics/circle_collider.h"
#include "gameplay/board/level_data.h"
#include "gameplay/board/two_dimension_object.h"

namespace cv {

// The screw skins, by the screw-skin id in use: "1_wood", then "2" to "12".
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

    void OnSpawn();
    void SetScrewData(const cv::ScrewData& data);
    // The screw's place (and lock) written back into its record.
    cv::ScrewData GetLatestScrewData();
    // Unlocked: it takes taps.
    bool CanUse() const { return screwType == ScrewType::None; }
    // Shows the lock of that kind (or none).
    void SetSkin(ScrewType type);
    void SetScrewSkin(int id);
    bool EnableGlow() const;
    void SetEnableGlow(bool on);
    void SetSortingOrder(int order);
};

}  // namespace cv
