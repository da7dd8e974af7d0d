#pragma once
#include <typeinfo>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"

namespace cv {

class Node;

// One graphic that can take a press, in drawing order.
struct HitEntry {
    Graphic* graphic = nullptr;
    Affine inverse;  // canvas units to node space
    ClipRect clip;
    bool interactable = true;
};

// Turns the node tree into a draw list and a hit list. Knows nothing of windows: the renderer maps
// canvas units to pixels, and the input system reads the hit list.
class FrameBuilder {
public:
    void Build(Node& root);

    // Lets sprites and labels that do not overlap share commands across texture changes in tree order,
    // so a screen batches well without its layout being arranged for it. The picture is the same.
    bool mergeBatches = true;

    const DrawList& List() const { return list_; }
    const std::vector<HitEntry>& Hits() const { return hits_; }
    size_t GraphicCount() const { return items_.size(); }

    // The topmost graphic under a point of the canvas, or nothing.
    const HitEntry* Pick(Vec2 canvasPoint) const;

    // What was drawn, in drawing order: what a player can see (the driver reads it).
    struct Item {
        int layer;
        int band;
        uint32_t sequence;
        Graphic* graphic;
        DrawState state;
    };
    const std::vector<Item>& Drawn() const { return items_; }

private:
    struct Roles {
        const std::type_info* type;
        bool graphic, scope;
    };
    const Roles& RolesOf(const Component& component);
    void Walk(Node& node, DrawState state, int layer, int band);

    std::vector<Roles> roles_;
    std::vector<Item> items_;
    std::vector<DrawScope*> scopes_;
    DrawList list_;
    std::vector<HitEntry> hits_;
    uint32_t sequence_ = 0;
};

}  // namespace cv
