#pragma once
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "modes/nut_merge/bolt_manager.h"
#include "modes/nut_merge/level_design.h"
#include "modes/nut_merge/level_objects.h"
#include "modes/nut_merge/level_target.h"
#include "modes/nut_merge/nut_display.h"
#include "modes/nut_merge/nut_spawner.h"

namespace cv {

class Button;
class CanvasGroup;
class Image;
class Node;
class Text;

// One nut on screen: body, facets and face. Its turn slides the facets across the body, a merge
// brightens its tint, and its place among its siblings is its depth.
struct NutView {
    Node* node = nullptr;
    Image* body = nullptr;
    std::array<Image*, 3> facets{};
    Image* glow = nullptr;
    Image* trail = nullptr;
    Text* face = nullptr;
    float turn = 0;
    int value = 0;

    void SetLook(const ScrewNutDisplaySO& table, int newValue, bool emission = false);
    void SetTurn(float degrees);
    void SetEmission(const ScrewNutDisplaySO& table, bool on);
};

// Nuts and bolts are taken from and given back to first-in-first-out queues, so a move makes no object
// once the pools are warm.
class NutPool {
public:
    explicit NutPool(Node& holder) : holder_(holder) {}
    NutView& Get(Node& parent);
    void Return(NutView& nut);

private:
    Node& holder_;
    std::vector<std::unique_ptr<NutView>> all_;
    std::deque<NutView*> free_;
};

struct BoltView {
    Node* node = nullptr;
    Node* nuts = nullptr;
    std::array<NutView*, Bolt::kSlots> slots{};
};

// The nut-merge board on screen: it plays the rules' moves back with their timings, gates taps while
// anything moves, runs the intro band, the target slot, the queue's locked slots and the loss.
class NutMergeBoard : public Component {
public:
    static NutMergeBoard* Instance();

    // The level to play: false, with the reason, when it is missing or cannot be used.
    bool Load(int level, std::string& error);
    // The debug panel's extra bolt.
    void MoreBolt();
    void UndoBolt();
    // Every bolt goes back to its pool, each with its nuts returned first, and the board stands empty.
    void ResetLevelObjects();
    bool IsIdle() const { return !isBusy && isHaveScrewNutReady; }

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    ScrewNutController spawner;
    std::unique_ptr<BoltManager> board;
    std::unique_ptr<LevelObjects> levelObjects;
    ScrewNutDisplaySO screwNutSO;
    NutMergeLevels levels;
    SlotScrewNutLevelTarget target;
    LevelTargetType targetType = LevelTargetType::ScrewNut;
    double targetValue = 0;
    int level = 1;
    bool isBusy = false;
    bool isHaveScrewNutReady = true;

private:
    void Init();
    bool BuildLevel(const LevelDesignData& design);
    BoltView& AddBoltView();
    void LayOutBolts();
    void OnBoltPressed(int boltID);
    void OnSlotPressed(int slot);
    void ShowQueue();
    void ShowBolt(int boltID);
    void UpdateUndo();
    // Tells the level of a merged nut; the target slot listens.
    void OnMerged(NutView& merged);
    void UpdateValueScrewNutCollect(ScrewNut nut);
    void GameLose();
    void ContinueAfterLoss();
    static Routine PlayMove(NutMergeBoard* self, NutMove move);
    static Routine AdvanceQueue(NutMergeBoard* self, bool checkGameOver);
    static Routine Intro(NutMergeBoard* self);
    static Routine CollectTarget(NutMergeBoard* self, Vec2 from);

    std::unique_ptr<NutPool> pool_;
    std::vector<BoltView> boltViews_;
    std::deque<Node*> freeBolts_;
    std::array<NutView*, 4> queueNuts_{};
    NutView* targetNut_ = nullptr;
    NutView* mergedNut_ = nullptr;  // the nut whose merge is being told
    Node* boltsNode_ = nullptr;
    Node* poolNode_ = nullptr;
    Button* undo_ = nullptr;
    bool tutorialDone_ = true;
};

}  // namespace cv
