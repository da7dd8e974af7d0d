#include "gameplay/flow/gameplay_scene.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/raycaster.h"
#include "gameplay/board/level.h"
#include "gameplay/flow/camera_controller.h"
#include "gameplay/flow/gameplay_controller.h"
#include "gameplay/flow/level_manager.h"

namespace cv {

namespace {
// The board frame in world units: it agrees with a camera height of 18 on a 9:16 screen, and the
// board sits at the origin in its centre.
constexpr Vec2 kBoardFrame{10.125f, 18};
}  // namespace

Node& BuildGameplayScene(Node& canvas) {
    Node& screen = Layouts::Instantiate("scenes/gameplay", canvas);

    Node& view = screen.Require("board-view");
    Node& cameraNode = view.AddChild("camera");
    auto& camera = cameraNode.Add<Camera>();
    Node& rink = cameraNode.AddChild("rink");
    rink.size = kBoardFrame;
    Node& board = cameraNode.AddChild("board");
    board.Add<PhysicsWorld>();
    auto& level = board.Add<Level>();

    // In this order: the camera is fitted before anything reads its height, and the stage starts only
    // when every piece of the scene exists.
    auto& fit = screen.Add<CameraController>();
    fit.rink = Ref<Node>(&rink);
    fit.mainCamera = Ref<Camera>(&camera);
    if (Raycaster* touches = canvas.Get<Raycaster>()) fit.eventSystem = Ref<Raycaster>(touches);
    screen.Add<GameplayController>();
    auto& levels = screen.Add<LevelManager>();
    levels.levelHolder = Ref<Level>(&level);
    return screen;
}

}  // namespace cv
