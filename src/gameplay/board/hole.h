#pragma once
#include <optional>

#include "engine/anim/tween.h"
#include "engine/physics/circle_collider.h"
#include "gameplay/board/board_catalogues.h"
#include "gameplay/board/level_data.h"
#include "gameplay/board/two_dimension_object.h"

namespace cv {

// A hole. A template hole stands for one layout record and is never shown; a board hole sits in the
// board itself, takes taps and can hold a screw; a plate hole shows the hole cut into its plate.
class Hole : public TwoDimensionObject {
public:
    using Type = HoleType;

    // Builds a hole under the parent, with its rim sprite, white backing, glow and tap circle.
    static Hole& Create(Node& parent, const BoardCatalogues& catalogues);

    const SpriteData* spriteData = nullptr;
    HoleType type = HoleType::Shallow;
    PhysicalLayer layer = PhysicalLayer::Layer_0;
    bool requestAd = false;
    Node* whiteBg = nullptr;
    BoardSprite* glow = nullptr;
    bool isInitHole = false;
    bool onBackground = false;
    bool onCustomShape = false;
    bool isBusy = false;
    Ref<Node> adIcon;
    std::optional<cv::HoleData> holeData;
    CircleCollider* circleCollider = nullptr;
    Tween glowing;
    // The board skin in use, for the board holes' sprite; the gameplay scene sets it from the save.
    int boardSkin = 0;

    void OnSpawn();
    void SetHoleData(const cv::HoleData& data);
    cv::HoleData ExportHoleData();
    void ApplyingLayer();
    // The ad badge of an ad-locked board hole. A hole has one badge at most.
    void AddAdIcon();
    void RemoveAdIcon();

    void SetLayer(PhysicalLayer value);
    void SetOnBackground(bool value);
    int SortingOrder() const;

    // Play: a tap on a board hole puts the picked-up screw into it, or asks for the hole to be bought.
    void OnPressed();
    void DoInteractWithHole();
    // Nothing but holes and screws (the key is part of its screw) under the hole: no plate covers it.
    bool CanInsertScrew();
    void TryInsertScrew();
    // The glow of a free board hole (shown only on one that is free).
    void SetGlow(bool state);

    void OnStarted() override;
    void OnDestroyed() override;
};

}  // namespace cv
