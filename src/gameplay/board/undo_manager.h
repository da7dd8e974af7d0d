#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/screw_realtime_data.h"
#include "gameplay/board/shape_realtime_data.h"

namespace cv {

class Level;

// One whole board, as it was before a move.
struct LevelRealtimeData {
    std::vector<ScrewRealtimeData> screws;
    std::vector<ShapeRealtimeData> shapes;
};

// The moves of a stage, undone last first. Restores where screws and plates were, how they moved, which
// were still on the board and the screws' locks; not the selection, the moved and busy flags or the clock.
class UndoManager : public Component, public BoardUndo {
public:
    static UndoManager* Instance(World& world);

    Level* level = nullptr;
    std::vector<LevelRealtimeData> levelRealtimeDatas;

    void SaveCurrentState() override;
    void Undo();
    void ClearStates();
    int UndoCount() const { return static_cast<int>(levelRealtimeDatas.size()); }

    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace cv
