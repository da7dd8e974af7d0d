/*
 * Loads, edits, checks and saves board layouts. A load clears the board, reads a LevelData from
 * the layout folder, makes thirteen layer containers and then fills in plates, screws and holes; a
 * save exports the board to the same folder. The checks build each plate's collider from its
 * outline, compare plates of one layer edge by edge, and empty the colliders again, leaving their
 * findings in faults and fileError. The batch checks load every layout onto this same board, so
 * they replace what is being edited. Plate layers begin at value 7, so a container's index is its
 * layer's value minus 7.
 */
#include "gameplay/authoring/level_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>

#include "engine/scene/world.h"
#include "gameplay/authoring/level_export.h"
#include "gameplay/authoring/shape_holder.h"
#include "gameplay/flow/level_manager.h"
#include "platform/log.h"

namespace cv {

namespace {

constexpr LogTag kLog{"LevelBuilder"};
// Being squared, it stands for a distance of 0.00001. ValidateShapeScale also uses it as the least
// squared scale of a plate.
constexpr float kSamePlace = 1e-10f;  // squared distance of two screws counted as one place

// One slot per World, written only by FocusOnBuilder; Instance gives null until that has found a
// builder.
struct BuilderSlot {
    Ref<LevelBuilder> builder;
};

// A node that is gone or on its way out with a parent.
bool Gone(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at->Destroying()) return true;
    return false;
}

// The glow that shows a fault, on a locked screw too (the booster's glow leaves those alone).
void ShowGlow(Screw& screw, bool on) {
    screw.SetEnableGlow(on);
    if (on && !screw.EnableGlow() && screw.glow) screw.glow->GetNode().SetActive(true);
}

// The plate in its material, at this alpha: the material is the plate's tint, so "white" keeps it.
void TintPlate(Shape& shape, float alpha) {
    // ApplyingType comes first because it sets the plate's colour anew, which also takes off the
    // red of an earlier check.
    shape.ApplyingType();
    shape.body->SetAlpha(alpha);
}

void TintRed(Shape& shape) {
    if (BoardSprite* sprite = shape.body->Renderer()) sprite->color = {1, 0, 0, 1};
}

// "Level_12" before "Level_100", and names without a number after those with one.
bool NaturalLess(const std::string& a, const std::string& b) {
    // Reads the digits after the last underscore, and only if they run to the end: "Level_12"
    // gives 12, "Level_12b" gives -1.
    auto number = [](const std::string& name) {
        int value = 0;
        auto at = name.find_last_of('_');
        if (at == std::string::npos) return -1;
        auto [end, error] = std::from_chars(name.data() + at + 1, name.data() + name.size(), value);
        return error == std::errc{} && end == name.data() + name.size() ? value : -1;
    };
    int x = number(a), y = number(b);
    // A negative value means no number, and exactly one name has one here, so that name goes
    // first.
    if ((x < 0) != (y < 0)) return x >= 0;
    if (x != y) return x < y;
    // Equal numbers fall back to the text, as with "Level_3" and "Level_Sub_3", so two different
    // names never tie in the sort.
    return a < b;
}

}  // namespace

// Keeps the order of insertion and drops a value that is already there.
void LevelBuilder::SetList::Add(int value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

int LevelBuilder::SetList::Max() const {
    // Starting from 0 means an empty list, or one of negative values only, gives 0.
    int best = 0;
    for (int value : list) best = std::max(best, value);
    return best;
}

// Thirteen groups for the layer values 7 to 19, in the order of the containers.
std::vector<LevelBuilder::ShapeGroup> LevelBuilder::DefaultGroups() {
    std::vector<ShapeGroup> groups(13);
    for (size_t i = 0; i < groups.size(); ++i) groups[i].layer = static_cast<PhysicalLayer>(7 + static_cast<int>(i));
    return groups;
}

LevelBuilder* LevelBuilder::Instance(World& world) {
    return world.Statics<BuilderSlot>().builder.TryGet();
}

// Takes the first builder found under the root, and empties the slot when there is none.
void LevelBuilder::FocusOnBuilder(World& world) {
    std::vector<LevelBuilder*> found;
    world.Root().GetInChildren(found, true);
    world.Statics<BuilderSlot>().builder = found.empty() ? Ref<LevelBuilder>() : Ref<LevelBuilder>(found.front());
}

const BoardCatalogues& LevelBuilder::Catalogues() const {
    return catalogues ? *catalogues : BoardCatalogues::Of(GetWorld());
}

// Nodes marked for destruction can still be among the children until the next flush, so they are
// left out; positions in this list are what InitLayerContainer counts by.
std::vector<Node*> LevelBuilder::LiveChildren() const {
    std::vector<Node*> live;
    if (!level) return live;
    for (const auto& child : level->GetNode().Children())
        if (!Gone(*child)) live.push_back(child.get());
    return live;
}

void LevelBuilder::ClearLevel(bool forceClear) {
    if (!level) return;  // forced or not, there is nothing to clear without a board
    // The cleared board gets the full set of plate layers; LoadLevelData replaces it with the
    // record's own order.
    level->layerOrder = AllPlateLayers();
    level->DestroyAllObjects();
    // At once: the next load must not find the old pieces still in the scene.
    GetWorld().FlushDestroyed();
}

void LevelBuilder::SubLevel() {
    ClearLevel(false);
    if (level) level->GetNode().name = fmt::format("Level_Sub_{}", levelIndex);
}

bool LevelBuilder::LoadLevel() {
    // The board is cleared before the file is looked for, so a missing level leaves an empty
    // board, while levelData keeps the record loaded before.
    ClearLevel(false);
    std::optional<LevelData> found = cv::LoadLevelData(resourceSaveFolderName, fmt::format("Level_{}", levelIndex));
    if (!found) {
        kLog.Warn("Level is not existing!");
        return false;
    }
    levelData = std::move(found);
    LoadLevelData();
    return true;
}

// The order matters: the containers must stand before the plates, because CreateShape looks its
// parent up in shapeHolders, and making the containers destroys the pieces already on the board.
void LevelBuilder::LoadLevelData() {
    if (!level || !levelData) return;
    levelType = levelData->levelType;
    level->layerOrder.clear();
    // InitLayerContainer appends, so stale entries left here would shift every index and put
    // plates under the wrong container.
    shapeHolders.clear();
    InitLayerContainer();
    level->layerOrder.insert(level->layerOrder.end(), levelData->layerOrder.begin(), levelData->layerOrder.end());
    for (const ShapeData& record : levelData->shapeDatas) {
        CreateShape(record);
        // CreateShape has just appended its plate, so back() is the one this record belongs to;
        // the screws below work the same way.
        level->shapes.back()->SetShapeData(record);
    }
    for (const ScrewData& record : levelData->screwDatas) {
        CreateScrew();
        level->screws.back()->SetScrewData(record);
    }
    for (const HoleData& record : levelData->holeDatas) {
        Hole& hole = CreateHole();
        hole.SetHoleData(record);
        hole.isInitHole = true;
    }
    FocusOnBuilder(GetWorld());
}

void LevelBuilder::InitLayerContainer() {
    applyTextureForAllShape = false;
    ClearLayerHolder();
    if (!level) return;
    for (int n = 1; n <= 13; ++n) level->GetNode().AddChild(fmt::format("Layer {}", n)).Add<ShapeHolder>();
    std::vector<Node*> children = LiveChildren();
    // Starts at 1 because the board's first child is the background of its holes. Child 1, "Layer
    // 1", thus becomes entry 0 and takes the plates of layer value 7.
    for (size_t n = 1; n <= 13 && n < children.size(); ++n)
        if (ShapeHolder* holder = children[n]->Get<ShapeHolder>()) shapeHolders.emplace_back(holder);
}

// Destroys every live child but the first, pieces as well as containers, so it must not run once a
// layout has been filled in.
void LevelBuilder::ClearLayerHolder() {
    std::vector<Node*> children = LiveChildren();
    if (children.size() <= 1) return;
    for (size_t i = 1; i < children.size(); ++i) children[i]->Destroy();
    GetWorld().FlushDestroyed();
}

Shape& LevelBuilder::CreateShape(const ShapeData& record) {
    // A layer value of 9 gives index 2, the container "Layer 3". A value outside the range, or a
    // container that is gone, leaves the plate under the board.
    int index = LayerValue(record.layer) - 7;
    Node* parent = &level->GetNode();
    if (index >= 0 && index < static_cast<int>(shapeHolders.size()) && shapeHolders[static_cast<size_t>(index)])
        parent = &shapeHolders[static_cast<size_t>(index)]->GetNode();
    else
        kLog.Warn("a plate on {} has no layer container; it stays under the board", PhysicalLayerName(record.layer));
    Shape& shape = Shape::Create(*parent, Catalogues());
    shape.type = record.type;
    shape.layer = record.layer;
    shape.SetName(fmt::format("Shape_{}_{}", ShapeTypeName(shape.type), PhysicalLayerName(shape.layer)));
    level->shapes.emplace_back(&shape);
    return shape;
}

// A plate without a record starts directly under the board; ArrangeObject moves it into its
// container later. Like the other Create methods, this needs level to be set.
Shape& LevelBuilder::CreateShape() {
    Shape& shape = Shape::Create(level->GetNode(), Catalogues());
    level->shapes.emplace_back(&shape);
    return shape;
}

Screw& LevelBuilder::CreateScrew() {
    Screw& screw = Screw::Create(level->GetNode(), level->screwSkin);
    screw.GetNode().name = "Screw";
    ShowGlow(screw, false);
    level->screws.emplace_back(&screw);
    return screw;
}

Hole& LevelBuilder::CreateHole() {
    Hole& hole = Hole::Create(level->GetNode(), Catalogues());
    hole.isInitHole = true;
    level->holes.emplace_back(&hole);
    return hole;
}

bool LevelBuilder::SaveLevel() {
    if (!level) {
        kLog.Error("Level could not be saved: there is no board");
        return false;
    }
    // Pieces deleted during editing leave empty references in the lists, which must go before the
    // export. Nothing is validated here: a layout with faults is saved as well.
    level->RemoveNullObjects();
    if (auto failure = SaveToFolder(*level, resourceSaveFolderName, levelType, levelIndex)) {
        kLog.Error("Level could not be saved: {}", *failure);
        return false;
    }
    kLog.Info("Level saved successfully!");
    return true;
}

void LevelBuilder::ArrangeObject() {
    // Saves first, and goes on arranging even if that fails; the failure is only logged.
    SaveLevel();
    for (size_t i = 0; i < shapeGroups.size(); ++i) shapeGroups[i].layer = static_cast<PhysicalLayer>(7 + i);
    if (!level) return;
    Node& board = level->GetNode();
    for (const Ref<Screw>& screw : level->screws)
        if (screw) screw->GetNode().SetParent(board);
    for (const Ref<Shape>& shape : level->shapes) {
        if (!shape) continue;
        // Takes the layer a save would write, so the plate lands in the container that a reload
        // would choose for it.
        int index = LayerValue(ExportShapeData(*shape).layer) - 7;
        if (index >= 0 && index < static_cast<int>(shapeHolders.size()) && shapeHolders[static_cast<size_t>(index)])
            shape->GetNode().SetParent(shapeHolders[static_cast<size_t>(index)]->GetNode());
    }
    // Only the counting below needs the full set of thirteen; screws and plates have already been
    // moved when this returns.
    if (shapeGroups.size() != 13 || shapeHolders.size() != 13) {
        kLog.Error("Can't arrange due to lack of layers");
        return;
    }
    for (size_t i = 0; i < 13; ++i) {
        ShapeHolder& holder = *shapeHolders[i];
        holder.UpdateShape();
        int count = 0;
        for (const auto& child : holder.GetNode().Children()) count += Gone(*child) ? 0 : 1;
        shapeGroups[i].quantity = count;
    }
}

// Needs the colliders built beforehand, and returns index pairs into level->shapes with the lower
// index first, each pair once. Plates on different layers may overlap freely and are skipped.
std::vector<std::pair<size_t, size_t>> LevelBuilder::CrossingPlates() {
    std::vector<std::pair<size_t, size_t>> crossing;
    const auto& shapes = level->shapes;
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t j = i + 1; j < shapes.size(); ++j) {
            if (!shapes[i] || !shapes[j] || shapes[i]->layer != shapes[j]->layer) continue;
            if (IsOverlap(*shapes[i]->polygonCollider, *shapes[j]->polygonCollider)) crossing.emplace_back(i, j);
        }
    return crossing;
}

bool LevelBuilder::IsValidLevel() {
    faults.clear();
    if (!level) return false;
    // The loops below use the references without a test, and the indices in the fault texts count
    // the list after this.
    level->RemoveNullObjects();
    bool valid = true;
    const auto& screws = level->screws;
    for (const Ref<Screw>& screw : screws) ShowGlow(*screw, false);
    for (size_t i = 0; i < screws.size(); ++i)
        for (size_t j = i + 1; j < screws.size(); ++j) {
            Vec2 a = screws[i]->XYPosition(), b = screws[j]->XYPosition();
            Vec2 d = a - b;
            // Two screws 0.001 apart give 0.000001, far above the limit, and pass; only
            // practically equal positions are reported.
            if (d.x * d.x + d.y * d.y >= kSamePlace) continue;
            ShowGlow(*screws[i], true);
            ShowGlow(*screws[j], true);
            faults.push_back(fmt::format("screws {} and {} are at one place ({:.2f}, {:.2f})", i, j, a.x, a.y));
            valid = false;
        }
    for (size_t i = 0; i < level->shapes.size(); ++i) {
        Shape& shape = *level->shapes[i];
        if (!shape.RebuildPolygonCollider()) {
            // Nothing to compare it by; the game would not build it either.
            shape.polygonCollider->SetPathCount(0);
            faults.push_back(fmt::format("plate {} ({}) has no outline in the cache", i, shape.Name()));
            valid = false;
        }
        // Must come before the crossing test, since restoring the material would wipe out the red
        // set there.
        TintPlate(shape, 0.5f);
    }
    for (auto [i, j] : CrossingPlates()) {
        TintRed(*level->shapes[i]);
        TintRed(*level->shapes[j]);
        faults.push_back(fmt::format("plates {} and {} cross on {}", i, j, PhysicalLayerName(level->shapes[i]->layer)));
        valid = false;
    }
    // The outlines serve the comparison only, so they are emptied on both outcomes, before the
    // early return.
    for (const Ref<Shape>& shape : level->shapes) shape->polygonCollider->SetPathCount(0);
    // On failure the glow, the half alpha and the red stay on the board as markers; the next check
    // resets them.
    if (!valid) {
        kLog.Warn("Validate result: Failed in level id {}", levelIndex);
        for (const std::string& fault : faults) kLog.Warn("  {}", fault);
        return false;
    }
    kLog.Info("Validate result: Succeeded!");
    for (const Ref<Shape>& shape : level->shapes) TintPlate(*shape, 1);
    for (const Ref<Screw>& screw : screws) ShowGlow(*screw, false);
    return true;
}

void LevelBuilder::CountFilesInFolder() {
    fileList.clear();
    std::error_code error;
    // The error code overload does not throw, and a missing folder leaves the list empty, so a
    // batch check then goes over nothing.
    if (!std::filesystem::is_directory(resourceSaveFolderName, error)) {
        kLog.Error("Folder not found: {}", resourceSaveFolderName.string());
        return;
    }
    // The layouts only: the folder also holds the level catalogues and the daily table.
    for (const auto& entry : std::filesystem::directory_iterator(resourceSaveFolderName, error)) {
        std::string name = entry.path().stem().string();
        if (entry.is_regular_file() && entry.path().extension() == ".json" && name.starts_with("Level_"))
            fileList.push_back(name);
    }
    std::sort(fileList.begin(), fileList.end(), NaturalLess);
}

bool LevelBuilder::LoadEachLevelData(const std::string& name) {
    ClearLevel(true);
    // Unlike LoadLevel, this also refuses a layout that cannot be built. A refusal leaves
    // levelData empty and the board cleared.
    levelData = LoadBuildableLevelData(resourceSaveFolderName, name, Catalogues());
    if (!levelData) {
        kLog.Error("Null levelData: {}", name);
        return false;
    }
    LoadLevelData();
    return true;
}

bool LevelBuilder::ValidateLogLevel(const std::string& name) {
    // A layout that is missing (or cannot be built) fails, and the check goes on with the next one.
    if (!LoadEachLevelData(name)) {
        faults.push_back(fmt::format("{} is missing or cannot be built", name));
        fileError.push_back(name);
        return false;
    }
    // This check looks for crossing plates only; screws at one place are left to IsValidLevel.
    // Each crossing adds a line to faults, while the layout's name goes into fileError once.
    for (const Ref<Shape>& shape : level->shapes) shape->RebuildPolygonCollider();
    auto crossing = CrossingPlates();
    for (auto [i, j] : crossing)
        faults.push_back(
            fmt::format("{}: plates {} and {} cross on {}", name, i, j, PhysicalLayerName(level->shapes[i]->layer)));
    for (const Ref<Shape>& shape : level->shapes) shape->polygonCollider->SetPathCount(0);
    if (crossing.empty()) {
        kLog.Info("Validate result: Succeeded!");
        return true;
    }
    kLog.Warn("Validate result: Failed in level id {}", name);
    fileError.push_back(name);
    return false;
}

void LevelBuilder::ValidateTotalLevel() {
    // ValidateLogLevel only appends, so without this a second run would repeat the findings of the
    // first.
    fileError.clear();
    faults.clear();
    CountFilesInFolder();
    kLog.Info("Total level: {}", fileList.size());
    for (const std::string& name : fileList) ValidateLogLevel(name);
    fileError.push_back("Duplicate Level\n");
    // By default the list goes beside the layout folder: for "data/levels" that is
    // "data/error.txt".
    std::filesystem::path file = errorFile.empty() ? resourceSaveFolderName.parent_path() / "error.txt" : errorFile;
    WriteListToTextFile(file, fileError);
}

void LevelBuilder::ValidateShapeScale(const std::string& name) {
    ClearLevel(true);
    // Read as it stands: a plate of zero scale keeps the game from building the layout, and that is
    // what this check is for.
    levelData = cv::LoadLevelData(resourceSaveFolderName, name);
    if (!levelData) {
        kLog.Error("Null levelData: {}", name);
        faults.push_back(fmt::format("{} is missing", name));
        return;
    }
    LoadLevelData();
    for (const Ref<Shape>& shape : level->shapes) {
        Vec2 scale = shape->LocalScale();
        // The squares of both axes are summed: a scale of (0, 0) gives 0 and is reported, one of
        // (0.5, 0.5) gives 0.5 and passes.
        if (scale.x * scale.x + scale.y * scale.y >= kSamePlace) continue;
        kLog.Error("Id {} stuck with: {}", name, shape->Name());
        faults.push_back(fmt::format("{}: {} has no size", name, shape->Name()));
    }
}

void LevelBuilder::CheckLegitShapeScale() {
    // Each batch check starts its lists afresh, as ValidateTotalLevel does.
    fileError.clear();
    faults.clear();
    CountFilesInFolder();
    kLog.Info("Total level: {}", fileList.size());
    for (const std::string& name : fileList) ValidateShapeScale(name);
}

void LevelBuilder::OnValidate() {
    if (level) level->GetNode().name = fmt::format("Level_{}", levelIndex);
    // The layer follows from the position, so a group's layer changed by hand is put back here.
    for (size_t i = 0; i < shapeGroups.size(); ++i) shapeGroups[i].layer = static_cast<PhysicalLayer>(7 + i);
    // The colours are matched by index, so both lists must have the same length.
    if (!level || shapeHolders.size() != shapeGroups.size()) return;
    // Works one way: setting the flag turns the texture on for every plate, clearing it turns none
    // off. InitLayerContainer resets the flag on each load.
    if (applyTextureForAllShape)
        for (const Ref<Shape>& shape : level->shapes)
            if (shape) shape->isUsingTexture = true;
    for (size_t i = 0; i < shapeHolders.size(); ++i)
        if (shapeHolders[i]) shapeHolders[i]->SetColor(shapeGroups[i].color);
}

void LevelBuilder::OnStarted() {
    if (LevelManager* levels = LevelManager::Instance()) levels->LoadBuilderLevel(resourceSaveFolderName, levelIndex);
}

// d1 and d2 tell on which side of line q the ends of p lie, d3 and d4 the reverse; the segments
// cross when both pairs differ. For (0,0)-(2,2) and (0,2)-(2,0) they are 4, -4, -4 and 4, so it is
// true. Zero counts as positive, so segments on one line give four equal sides and false.
bool AreLinesIntersecting(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    auto side = [](float v) { return v >= 0 ? 1 : -1; };
    float d1 = (p1.x - q1.x) * (q2.y - q1.y) - (p1.y - q1.y) * (q2.x - q1.x);
    float d2 = (p2.x - q1.x) * (q2.y - q1.y) - (p2.y - q1.y) * (q2.x - q1.x);
    float d3 = (p2.y - p1.y) * (q1.x - p1.x) - (p2.x - p1.x) * (q1.y - p1.y);
    float d4 = (p2.y - p1.y) * (q2.x - p1.x) - (p2.x - p1.x) * (q2.y - p1.y);
    return side(d1) != side(d2) && side(d3) != side(d4);
}

// The modulo closes each outline: of four points, the edge from point 3 returns to point 0. An
// empty outline has no edges and gives false.
bool CheckPolygonOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            if (AreLinesIntersecting(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    return false;
}

// Each plate has its own position, angle and scale, so both outlines are brought into board space
// before they are compared. Only path 0 is read, so the colliders must have been rebuilt first.
bool IsOverlap(const PolygonCollider& a, const PolygonCollider& b) {
    auto world = [](const PolygonCollider& collider) {
        Affine toBoard = BoardSpaceOf(collider.GetNode());
        std::vector<Vec2> points;
        for (Vec2 p : collider.GetPath(0)) points.push_back(toBoard.Apply(p));
        return points;
    };
    return CheckPolygonOverlap(world(a), world(b));
}

bool WriteListToTextFile(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    // Cleared so that a reason reported below comes from this write and not from an earlier call.
    errno = 0;
    std::ofstream out(file, std::ios::trunc);
    if (out) {
        for (std::string line : lines) {
            // A line may bring its own newline; one is taken off so that it does not leave a blank
            // line in the file.
            if (line.ends_with('\n')) line.pop_back();
            out << line << '\n';
        }
        // Brings a failure of the buffered text out before the check, which covers a failed open
        // too.
        out.flush();
    }
    if (!out) {
        // The stream keeps no reason of its own; the system's is the one a person can act on.
        std::string why = errno ? std::strerror(errno) : "the write failed";
        kLog.Error("Error writing to file: {}: {}", file.string(), why);
        return false;
    }
    kLog.Info("File successfully written!");
    return true;
}

}  // namespace cv
