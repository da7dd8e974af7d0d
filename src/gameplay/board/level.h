#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "gameplay/board/board_catalogues.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/level_data.h"
#include "gameplay/board/screw.h"
#include "gameplay/board/shape.h"

namespace cv {

class PhysicsWorld;

// What keeps a layout from being built, or nothing when it can be: an outline the cache lacks, a plate of
// zero scale, a plate off the thirteen layers, a locked screw without its key.
std::optional<std::string> LayoutProblem(const LevelData& level, const BoardCatalogues& catalogues);
// A layout by resource path, as LoadLevelData reads it, or nothing when it cannot be built either: that
// is logged with its fault, and the loader treats it as a missing layout.
std::optional<LevelData> LoadBuildableLevelData(const std::filesystem::path& folder, const std::string& name,
                                                const BoardCatalogues& catalogues);

// The board of one stage: turns a layout into plates, screws and holes, then readies them for play in
// one call. It owns every piece it makes until CleanLevel.
class Level : public Component {
public:
    Node* background = nullptr;  // parent of the holes in the board itself
    float holeRadius = 0.24f;    // the cut around a screw: a little wider than the screw's 0.21
    int holeCirclePoint = 16;
    std::vector<Ref<Shape>> shapes;
    std::vector<Ref<Screw>> screws;
    std::vector<Ref<Hole>> holes;  // templates: one per layout hole, inactive
    std::vector<PhysicalLayer> layerOrder;
    std::optional<LevelData> levelData;
    std::vector<Ref<Hole>> allHoles;
    std::vector<Ref<Shape>> allShape;
    std::vector<Ref<Screw>> allScrew;
    // Skins in use, from the save; the gameplay scene sets them.
    int screwSkin = 0;
    int boardSkin = 0;
    // The catalogues pieces read; the run's own unless a test gives others.
    const BoardCatalogues* catalogues = nullptr;

    // Builds the board from a layout (without emptying it first: CleanLevel comes before).
    void SetLevelData(const LevelData& data);
    const LevelData* GetLevelData() const { return levelData ? &*levelData : nullptr; }
    // The cut circle, made on first use and kept.
    const std::vector<Vec2>& HoleCirclePath();

    // Restores the outlines, makes the holes, lets gravity act, and starts a fresh simulation in layout
    // order, so that the same moves always give the same board.
    void Initialize();
    void RemoveNullObjects();
    template <class T>
    static void RemoveNullInList(std::vector<Ref<T>>& list) {
        for (size_t i = list.size(); i-- > 0;)
            if (!list[i] || list[i]->GetNode().Destroying()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void CorrectingColliders();
    void CreateHoles();
    void ApplyPhysicsOnShapes();
    void SetAllShapeActive(bool active);
    void CreateHolesOnBackground();
    void CreateHolesOnShapes();
    void DoCreateHoleOnBackground(HoleType type, Vec2 position, Node& parent, PhysicalLayer layer1,
                                  PhysicalLayer layer2, bool requestAd);
    void DoCreateHoleOnShape(HoleType type, Vec2 position, Shape& shape, PhysicalLayer layer1, PhysicalLayer layer2);
    bool CanCreateHoleAtPosition(Shape& shape, Vec2 position);
    void DoCreateHoleOnShapeCollider(Shape& shape, Vec2 position);
    // Makes the cuts DoCreateHoleOnShape has found for the plate.
    void CutPendingHoles(Shape& shape);
    // No plate of the stage is left on the board.
    bool IsAllShapeInActive() const;
    // Every plate has fallen into the board: wakes them all (a sleeping plate ignores a screw that has
    // gone from under it).
    void WakePlates();
    // Every screw still on the board is collected for the screw-collecting event (a cleared stage).
    void ShowAllScrewCollectInLevel();
    void CleanLevel();
    void DestroyAllObjects();
    void Rebuild();

    // The hole rule: a hole of layer l1 and type t is cut into a target of layer l2.
    static bool HoleRuleAllows(HoleType type, PhysicalLayer l1, PhysicalLayer l2);

    void OnCreated() override;

private:
    const BoardCatalogues& Catalogues();
    PhysicsWorld* Physics() const;
    std::vector<Vec2> holeCirclePath_;
    std::vector<Vec2> pendingCuts_;
};

}  // namespace cv
