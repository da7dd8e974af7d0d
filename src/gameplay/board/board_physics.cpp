/*
 * Names the board's physics layers and sets which layers each plate layer collides with.
 */
#include "gameplay/board/board_physics.h"

#include "engine/physics/physics_layers.h"

namespace cv {

void SetUpBoardLayers(World& world) {
    PhysicsLayers& layers = PhysicsLayers::Of(world);
    layers.SetName(kBoardLayer, "Default");
    layers.SetName(kFinishLayer, "finish");
    layers.SetName(kKeyLayer, "key");
    layers.SetName(kBoomLayer, "boom");
    layers.SetName(kScrewLayer, "screw");
    for (int plate = LayerValue(PhysicalLayer::Layer_1); plate <= LayerValue(PhysicalLayer::Layer_13); ++plate) {
        layers.SetName(plate, std::string(PhysicalLayerName(static_cast<PhysicalLayer>(plate))));
        // For plate layer 7 the pairs left on are 7 itself, 6, 2, 3 and 4; layer 0 and plate
        // layers 8 to 19 are switched off, so overlapping plates pass through each other.
        for (int other = 0; other < kLayerCount; ++other)
            layers.SetCollision(plate, other,
                                other == plate || other == kScrewLayer || other == kFinishLayer || other == kKeyLayer ||
                                    other == kBoomLayer);
    }
}

}  // namespace cv
