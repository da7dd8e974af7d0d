#include "engine/ui/linear_layout.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/node.h"

namespace cv {

namespace {
void Mix(size_t& seed, size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}
size_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
}  // namespace

size_t ChildrenSignature(const Node& node) {
    size_t seed = node.Children().size();
    Vec2 own = node.ComputedSize();
    Mix(seed, Bits(own.x));
    Mix(seed, Bits(own.y));
    for (const auto& child : node.Children()) {
        Mix(seed, reinterpret_cast<uintptr_t>(child.get()));
        Mix(seed, child->ActiveSelf() ? 1 : 2);
        Mix(seed, Bits(child->size.x));
        Mix(seed, Bits(child->size.y));
        Mix(seed, Bits(child->scale.x));
    }
    return seed;
}

size_t LinearLayout::Signature() const {
    return ChildrenSignature(GetNode());
}

void LinearLayout::Apply(bool force) {
    Node& node = GetNode();
    size_t signature = Signature();
    if (!force && !dirty_ && signature == signature_) return;
    dirty_ = false;

    std::vector<Node*> children;
    for (const auto& child : node.Children())
        if (child->ActiveSelf() && !child->Destroying() && !child->Get<LayoutIgnore>()) children.push_back(child.get());

    auto along = [this](Vec2 v) { return vertical ? v.y : v.x; };
    auto across = [this](Vec2 v) { return vertical ? v.x : v.y; };
    for (Node* child : children) {
        // Children are placed from the container's top-left corner.
        child->anchorMin = child->anchorMax = {0, 0};
        if (childSize.x > 0) child->size.x = childSize.x;
        if (childSize.y > 0) child->size.y = childSize.y;
    }
    float run = 0, breadth = 0;
    for (Node* child : children) {
        Vec2 s = child->size * child->scale;
        run += along(s);
        breadth = std::max(breadth, across(s));
    }
    if (!children.empty()) run += gap * static_cast<float>(children.size() - 1);

    float padStart = vertical ? padding.top : padding.left;
    float padEnd = vertical ? padding.bottom : padding.right;
    float crossStart = vertical ? padding.left : padding.top;
    float crossEnd = vertical ? padding.right : padding.bottom;
    if (vertical ? fitHeight : fitWidth) (vertical ? node.size.y : node.size.x) = run + padStart + padEnd;
    if (vertical ? fitWidth : fitHeight) (vertical ? node.size.x : node.size.y) = breadth + crossStart + crossEnd;

    Vec2 own = node.ComputedSize();
    float length = along(own) - padStart - padEnd;
    float room = across(own) - crossStart - crossEnd;
    float cursor = padStart;
    if (justify == LayoutAlign::Center) cursor += (length - run) / 2;
    if (justify == LayoutAlign::End) cursor += length - run;
    for (Node* child : children) {
        if (align == LayoutAlign::Stretch)
            (vertical ? child->size.x : child->size.y) = room / std::max(0.0001f, across(child->scale));
        Vec2 s = child->size * child->scale;
        float cross = crossStart;
        if (align == LayoutAlign::Center) cross += (room - across(s)) / 2;
        if (align == LayoutAlign::End) cross += room - across(s);
        Vec2 topLeft = vertical ? Vec2{cross, cursor} : Vec2{cursor, cross};
        child->position = topLeft + child->pivot * s;
        cursor += along(s) + gap;
    }
    signature_ = Signature();
}

}  // namespace cv
