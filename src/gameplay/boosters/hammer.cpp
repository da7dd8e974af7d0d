/*
 * Pops a hammer in, swings it and fades it out, with scale and rotation on the root and alpha on
 * the view. Show, Hide and PlayAnimation first kill the root's tweens, so an old one does not
 * fight the new. A strike leaves the root at -20 until ResetHammer.
 */
#include "gameplay/boosters/hammer.h"

#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace cv {

// Root falls back to the node itself, so the other methods use it unchecked; view may stay null.
void Hammer::OnCreated() {
    Node& node = GetNode();
    if (!root) root = node.FindById("root");
    if (!root) root = &node;
    if (!view) {
        std::vector<Image*> images;
        root->GetInChildren(images, true);
        if (!images.empty()) view = images.front();
    }
}

void Hammer::OnDestroyed() {
    KillTweens(*root);
    if (view) KillTweens(*view);
}

void Hammer::Show() {
    GetNode().SetActive(true);
    KillTweens(*root);
    root->scale = {0.5f, 0.5f};
    DoScale(*root, 1.f, 0.35f).SetEase(Ease::OutBack);
}

void Hammer::Hide() {
    KillTweens(*root);
    DoScale(*root, 0.2f, 0.15f);
    if (!view) {
        GetNode().SetActive(false);
        return;
    }
    Image* image = view;
    Node* node = &GetNode();
    TweenTo(
        image, std::function<float()>([image] { return image->color.a; }), [image](float a) { image->color.a = a; },
        0.f, 0.15f)
        .OnComplete([image, node] {
            // Alpha returns to 1 once the node is inactive, so the next Show starts opaque.
            node->SetActive(false);
            image->color.a = 1;
        });
}

void Hammer::PlayAnimation(Action callback) {
    KillTweens(*root);
    Sequence(this)
        .Append(DoRotate(*root, 35, 0.25f))
        .AppendInterval(0.15f)
        .Append(DoRotate(*root, -20, 0.15f))
        .AppendCallback([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void Hammer::ResetHammer() {
    root->rotation = 0;
}

}  // namespace cv
