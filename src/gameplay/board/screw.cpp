#include "gameplay/board/screw.h"

#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "gameplay/board/board_physics.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"board"};
}

std::string ScrewSkinName(int id) {
    return id <= 0 || id >= 12 ? std::string("1_wood") : std::to_string(id + 1);
}

Screw& Screw::Create(Node& parent, int skin) {
    Node& node = parent.AddChild("Screw");
    Screw& screw = node.Add<Screw>();

    Node& view = node.AddChild("View");
    // The rig is drawn in canvas pixels with y down; the board has units with y up.
    view.scale = {1 / kBoardPixelsPerUnit, -1 / kBoardPixelsPerUnit};
    view.overrideSorting = true;
    view.sortingOrder = kRestOrder;
    try {
        screw.skeleton = &view.Add<Rig>(RigLibrary::Of(node.GetWorld()).Get("screw"));
        view.Add<RigGraphic>();
    } catch (const RigError& e) {
        kLog.Error("the screw has no picture: {}", e.what());
    }
    screw.display = &view;

    Node& glowNode = node.AddChild("Glow");
    glowNode.overrideSorting = true;
    glowNode.sortingOrder = kRestOrder;
    screw.glow = &glowNode.Add<BoardSprite>();
    screw.glow->SetSprite("board/screw_glow");
    glowNode.SetActive(false);

    Node& lockNode = node.AddChild("Lock");
    lockNode.overrideSorting = true;
    lockNode.sortingOrder = kRestOrder + 2;
    screw.lockspr = &lockNode.Add<BoardSprite>();
    lockNode.SetActive(false);

    Node& pin = node.AddChild("Pin");
    screw.circleCollider2D = &pin.Add<CircleCollider>(kPinRadius);
    screw.circleCollider2D->SetLayer(kScrewLayer);
    screw.circleCollider2D->SetTag("Screw");

    screw.SetScrewSkin(skin);
    return screw;
}

void Screw::SetScrewSkin(int id) {
    if (skeleton && skeleton->HasData()) skeleton->SetSkin(ScrewSkinName(id));
}

void Screw::OnSpawn() {
    selecting = false;
    if (skeleton && skeleton->HasData()) skeleton->SetAnimation(0, "screw", false, 0);
    SetEnableGlow(false);
}

void Screw::SetScrewData(const cv::ScrewData& data) {
    screwData = data;
    GetNode().position = data.position;
    SetSortingOrder(kRestOrder);
    SetSkin(data.screwType);
}

cv::ScrewData Screw::GetLatestScrewData() {
    cv::ScrewData data = screwData.value_or(cv::ScrewData{});
    data.position = GetNode().position;
    data.screwType = screwType;
    screwData = data;
    return data;
}

void Screw::SetSkin(ScrewType type) {
    screwType = type;
    Node& lock = lockspr->GetNode();
    if (type == ScrewType::None) {
        lock.SetActive(false);
        return;
    }
    lockspr->SetSprite(type == ScrewType::RedLock ? "board/lock_red" : "board/lock_blue");
    lockspr->color.a = 1;
    lock.position = {};
    lock.SetActive(true);
}

bool Screw::EnableGlow() const {
    return glow && glow->GetNode().ActiveSelf();
}

void Screw::SetEnableGlow(bool on) {
    if (!glow) return;
    if (on && !CanUse()) return;
    glow->GetNode().SetActive(on);
}

void Screw::SetSortingOrder(int order) {
    if (display) display->sortingOrder = order;
}

}  // namespace cv
