/*
 * Connects the quest to the main scene, the board and the scheduler. PlaceQuestPin adds the
 * manager and registers the board object and the scheduler callbacks, which look the manager up at
 * each call and do nothing, or answer false, without one. PlaceQuestPinInLevel prepares the pool
 * and the camera that Collect uses to raise a pin; without that pool Collect returns at once.
 */
#include "events/quest_pin/quest_pin_place.h"

#include <vector>

#include "core/base/pool_object.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "events/quest_pin/quest_icon_game_play.h"
#include "events/quest_pin/screw_quest_manager.h"
#include "events/scheduler/progress_event_manager.h"
#include "gameplay/board/board_links.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"ScrewQuest"};

// The level's pin layer knows the board's camera, so that a pin climbs one board unit.
class QuestPinLayer : public Component {
public:
    // Tested by Collect for each pin: with no camera the pin keeps the worldUnit it already has.
    Ref<Camera> camera;
};

// What the board asks of the quest.
class QuestPinBoard final : public ScrewQuest {
public:
    void UpdatePin(int pins) override {
        if (ScrewQuestManager* manager = ScrewQuestManager::Instance()) manager->UpdatePin(pins);
    }
    bool IsRunning() const override {
        ScrewQuestManager* manager = ScrewQuestManager::Instance();
        return manager && manager->IsUnLock() && manager->IsStart();
    }
    // Only shows a pin; the count goes through UpdatePin.
    void Collect(Vec2 canvasPoint) override {
        PoolManagerRope* pools = PoolManagerRope::Instance();
        if (!pools || !pools->questIconGameplay.transform) return;
        Node& layer = *pools->questIconGameplay.transform;
        try {
            // The pool makes plain copies of its layout: a new pin gets its behaviour here first.
            if (pools->questIconGameplay.Waiting() == 0) {
                // Handed to the pool at once, so that the Get below finds a pin with its behaviour
                // already on it.
                Node& made = Layouts::Instantiate(QuestIconGamePlay::kLayout, layer);
                pools->questIconGameplay.Return(&made.Add<QuestIconGamePlay>());
            }
            auto* icon = dynamic_cast<QuestIconGamePlay*>(pools->questIconGameplay.Get());
            if (!icon) return;
            if (QuestPinLayer* pins = pools->GetNode().Get<QuestPinLayer>())
                if (Camera* camera = pins->camera.TryGet()) icon->worldUnit = camera->Zoom();
            // Init gets the position read back after SetPos, because it writes that position and
            // climbs from it: with a worldUnit of 80, a pin at y 300 rises to 220.
            icon->SetPos(canvasPoint);
            icon->Init(icon->GetNode().position.x, icon->GetNode().position.y);
        } catch (const std::exception& e) {
            // A pin that cannot be shown must not stop the level.
            kLog.Error("no pin rises: {}", e.what());
        }
    }
};

// Kept in the world's statics because BoardLinks is given only the address of the board object,
// which therefore has to stay in place.
struct QuestPinStatics {
    QuestPinBoard board;
};
}  // namespace

void PlaceQuestPin(Node& events) {
    events.AddChild("ScrewQuestManager").Add<ScrewQuestManager>();
    World& world = events.GetWorld();
    BoardLinks::Of(world).screwQuest = &world.Statics<QuestPinStatics>().board;
    SchedulerLinks& scheduler = SchedulerLinks::Of(world);
    scheduler.screwQuestEnded = [] {
        ScrewQuestManager* manager = ScrewQuestManager::Instance();
        return manager && manager->IsEndEvent();
    };
    scheduler.resetScrewQuest = [] {
        if (ScrewQuestManager* manager = ScrewQuestManager::Instance()) manager->ResetEvent();
    };
    scheduler.openScrewQuest = [](int listType) {
        if (ScrewQuestManager* manager = ScrewQuestManager::Instance()) manager->OpenEvent(listType);
    };
}

void PlaceQuestPinInLevel(Node& screen) {
    Node& layer = screen.AddChild("quest-pins");
    layer.anchorMin = {0, 0};
    layer.anchorMax = {1, 1};
    auto& pools = layer.Add<PoolManagerRope>();
    pools.questIconGameplay.objTemplate = std::string(QuestIconGamePlay::kLayout);
    // The node new pins are created under; Collect gives up when it is not set.
    pools.questIconGameplay.transform = Ref<Node>(&layer);
    auto& pins = layer.Add<QuestPinLayer>();
    std::vector<Camera*> cameras;
    screen.GetInChildren(cameras, true);
    if (!cameras.empty()) pins.camera = Ref<Camera>(cameras.front());
}

}  // namespace cv
