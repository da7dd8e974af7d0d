#pragma once
#include <string>

#include "engine/scene/component.h"

namespace cv {

class SceneLoader;
class World;

// The only object of the boot scene: it replaces the boot scene by the main scene, which lives for the
// whole run.
class EmptyScene : public Component {
public:
    // The main scene's address (editor data).
    std::string scene;

    // Readies the scene addresses before any scene: the world's scene loader, made when it has none.
    static SceneLoader& Load(World& world);
    // The running world's scene loader, or nothing before Load.
    static SceneLoader* Loader();

    void OnCreated() override;
};

}  // namespace cv
