#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "gameplay/board/board_catalogues.h"
#include "gameplay/board/level.h"
#include "gameplay/board/level_data.h"
#include "gameplay/flow/level_stat.h"

namespace cv {

class ShapeHolder;
class World;

// The level maker: loads a layout onto the board of its scene as authored (no holes cut, nothing
// falling), groups the plates by layer, colours each layer, checks the layout, and writes it back. It
// also checks a whole folder of layouts at once. Nothing in the game calls it; the level maker's
// program (cindervale-levels) and a test run of the game (`cindervale --layout N`) do.
class LevelBuilder : public Component {
public:
    // The settings of one plate layer.
    struct ShapeGroup {
        PhysicalLayer layer = PhysicalLayer::Layer_1;  // kept equal to 7 + the entry's place
        int quantity = 0;                              // plates on that layer after the last arrange
        ObjectColor color = ObjectColor::Orange1;      // given to every plate of that layer

        bool IsContainShape() const { return quantity > 0; }
    };

    // An ordered set of numbers.
    struct SetList {
        std::vector<int> list;

        SetList() = default;
        explicit SetList(int first) { Add(first); }
        void Add(int value);
        // The largest value; 0 when the list is empty or holds only negative values.
        int Max() const;
        int Lastest() const { return list.empty() ? 0 : list.back(); }
    };

    std::string screwLevelPath;
    std::optional<LevelControllerData> levelControllerData;
    Level* level = nullptr;  // the board being edited
    // What a new piece is made with: the board's own catalogues and screw skin.
    const BoardCatalogues* catalogues = nullptr;
    LevelType levelType = LevelType::Normal;
    int levelIndex = 0;
    bool subLevel = false;
    // The folder of the layouts the tool loads, checks and saves.
    std::filesystem::path resourceSaveFolderName = "Temp Level Datas";
    std::optional<LevelData> levelData;
    std::vector<Ref<ShapeHolder>> shapeHolders;
    std::vector<std::string> fileList;
    std::vector<std::string> fileError;
    bool applyTextureForAllShape = false;
    std::vector<ShapeGroup> shapeGroups = DefaultGroups();
    // Where the batch check writes error.txt; the folder above the layouts when empty.
    std::filesystem::path errorFile;
    // What the last check found, one line each (the log has them too).
    std::vector<std::string> faults;

    static std::vector<ShapeGroup> DefaultGroups();
    // The tool of the running world's level maker scene, set by FocusOnBuilder.
    static LevelBuilder* Instance(World& world);
    static void FocusOnBuilder(World& world);

    void NewLevel() { ClearLevel(false); }
    void ClearLevel(bool forceClear);
    void SubLevel();
    // Layout `levelIndex` of the folder; false (with "Level is not existing!") when there is none.
    bool LoadLevel();
    void LoadLevelData();
    void InitLayerContainer();
    void ClearLayerHolder();
    Shape& CreateShape(const ShapeData& record);
    // A plate straight under the board.
    Shape& CreateShape();
    Screw& CreateScrew();
    Hole& CreateHole();
    // Writes the board as "Level_{levelIndex}" into the folder; false, with the reason logged, when it
    // cannot be written.
    bool SaveLevel();
    void ArrangeObject();
    void ValidateLevel() { IsValidLevel(); }
    // Screws at one place glow, and plates of one layer whose outlines cross are tinted red; both fail.
    bool IsValidLevel();
    // The batch checks over every layout of the folder.
    void ValidateTotalLevel();
    void CheckLegitShapeScale();
    // The names of the layouts directly in the folder ("Level_7" for Level_7.json).
    void CountFilesInFolder();
    // As the editor does when the tool is changed: the board's name, the groups' layers, and each
    // layer's colour on its plates.
    void OnValidate();

    // The test run of the game: the game's level loader plays the layout.
    void OnStarted() override;

private:
    bool LoadEachLevelData(const std::string& name);
    bool ValidateLogLevel(const std::string& name);
    void ValidateShapeScale(const std::string& name);
    // Pairs of plates of one layer whose outlines cross, as indices into the board's plates.
    std::vector<std::pair<size_t, size_t>> CrossingPlates();
    // The board's children that are not on their way out.
    std::vector<Node*> LiveChildren() const;
    const BoardCatalogues& Catalogues() const;
};

// Two plates' outlines cross: some edge of one crosses some edge of the other (each collider's first
// path, in board space). One outline wholly inside the other does not cross it.
bool IsOverlap(const PolygonCollider& a, const PolygonCollider& b);
bool CheckPolygonOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b);
bool AreLinesIntersecting(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2);

// Writes each entry as one line, creating or replacing the file; false, with the error logged, when it
// cannot.
bool WriteListToTextFile(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace cv
