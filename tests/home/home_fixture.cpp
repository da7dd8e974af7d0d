/*
 * Prepares the world for home screen tests: attaches an asset store, fills it with named sprites
 * of 180 by 180, then adds a root node with the colour table.
 */
#include "home_fixture.h"

#include "core/widgets/ui_animations.h"

namespace cv::test {

HomeRun::HomeRun() {
    assets = std::make_unique<AssetStore>("");
    assets->Attach(*world);
    for (const char* name : {"unlock", "lock", "completed", "hard", "superhard", "border-hard", "border-superhard",
                             "icon-hard", "icon-superhard", "tab-on", "tab-off"}) {
        SpriteFrame frame;
        frame.name = name;
        frame.size = {180, 180};
        assets->AddSprite(frame);
    }
    root = &world->Root().AddChild("home");
    root->Add<ColorManager>();
}

}  // namespace cv::test
