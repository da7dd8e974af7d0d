#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handler.h"
#include "modes/block_smash/smash_object_list.h"

namespace cv {

class GridLayout;
class Image;
class Node;
class SmashLevelController;

// One block of the grid: it stands over its cell until it is pressed.
class BlockController : public Component, public PointerHandler {
public:
    bool isActive = false;
    bool IsActive() const { return isActive; }

    void Setup(int id);
    // The press: the block falls, the board tests what it uncovered, and the block is hidden.
    void OnSmashBrock();
    void OnPointerDown(const PointerEvent& event) override;

private:
    friend class SmashLevelController;
    // Ice pieces thrown off the block as it breaks.
    void Shatter();

    Ref<SmashLevelController> board_;
};

// One hidden object, placed by its top-left cell under the blocks.
class SmashObjectController : public Component {
public:
    static constexpr float cellSize = 200;

    Image* objImg = nullptr;
    SmashObjectEnum smashObjType = SmashObjectEnum::Bell1;
    SmashObjectData smashObjData;
    const SmashObjectList* smashObjectData = nullptr;

    void OnCreated() override;
    void Setup(const SmashObjectData& data) { SetSmashObjData(data); }
    // Stores the data, then shows the kind's picture at the object's cell.
    void SetSmashObjData(const SmashObjectData& data);
    // The data as the object now stands: it may have been moved by hand since it was placed.
    const SmashObjectData& GetSmashObjData();
    Node& Rt() const;

private:
    void SetImg();
    void SetPos();
};

// The block-smash board: a square grid of blocks over a layer of hidden objects. An object is collected
// once every block over its cells is smashed.
class SmashLevelController : public Component {
public:
    static constexpr int CELL_SIZE = 200;
    static constexpr int BORDER_SIZE = 31;
    static constexpr const char* LEVEL_NAME = "SmashLevel_";

    static SmashLevelController* Instance();

    SmashObjectList smashObjectData;
    SmashLevel level;
    Node* objHolder = nullptr;
    Node* blockHolder = nullptr;
    GridLayout* mapLayout = nullptr;
    Node* mapBorder = nullptr;
    // The layouts of one object and one block.
    std::string objRef = "modes/block_smash/object";
    std::string blockRef = "modes/block_smash/block";
    std::vector<Ref<BlockController>> blockList;
    std::vector<Ref<SmashObjectController>> objList;
    int blocksPerColumn = 0;
    // Where the boards are read from: data/modes/block_smash by default.
    std::filesystem::path levelFolder;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // Loads the board "SmashLevel_" + id and builds it over the next frames. A board that is missing or
    // does not fit the catalogue is logged and the board on screen stays.
    bool Load(int id);
    // An empty grid of n x n standing blocks, built one block a frame.
    void CreateBlocksAsync(int numBlock);
    // One more object under the object layer, at its default place; the board's own objects are listed
    // in objList as they are placed, one made by hand is not.
    SmashObjectController& InstantiateObject();
    void CheckProgress();
    void SmashBlock(Vec2 pos) { level.blockSmashed.push_back(pos); }
    void ClearData();
    SmashLevelConfig ExportToLevelData();
    const SmashObj& GetObject(SmashObjectEnum objEnum) const { return smashObjectData.GetByName(objEnum); }

    // Presses count only once every block and object of the board is in place.
    bool Building() const { return building_.Running(); }
    bool Standing(int block) const;

private:
    void EndBuilding();
    void ReleaseBoard();
    BlockController& InstantiateBlock();
    Routine BuildBoard(int columns, bool withObjects);

    RoutineHandle building_;
};

}  // namespace cv
