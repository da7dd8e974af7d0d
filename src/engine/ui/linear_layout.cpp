/*
 * Places a container's active children one after another along one axis, wraps long runs into
 * further lines, and can size the container to fit them. Apply compares a hash of the container's
 * size and its children with the hash kept from the last pass, and stops there on a match.
 * Otherwise it gathers the children, splits them into lines, fits the container and positions each
 * child. Settings such as gap, padding and align are not in the hash, so a change to one of them
 * shows only after MarkDirty or a forced pass.
 */
#include "engine/ui/linear_layout.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/scene/node.h"

namespace cv {

namespace {
void Mix(size_t& seed, size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}
// Copies the bit pattern instead of converting, so 10.2 and 10.7 hash differently; a cast to an
// integer would give 10 for both.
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
        // The address stands for the child's identity, so swapping or reordering children of equal
        // size still changes the hash.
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

    // These two pick the axis, so the line breaking and placing below are written once for rows
    // and columns.
    auto along = [this](Vec2 v) { return vertical ? v.y : v.x; };
    auto across = [this](Vec2 v) { return vertical ? v.x : v.y; };
    for (Node* child : children) {
        // Children are placed from the container's top-left corner.
        child->anchorMin = child->anchorMax = {0, 0};
        if (childSize.x > 0) child->size.x = childSize.x;
        if (childSize.y > 0) child->size.y = childSize.y;
    }
    // The children in lines: one line unless the run wraps.
    struct Line {
        size_t first = 0, count = 0;
        float run = 0, breadth = 0;
    };
    std::vector<Line> lines(1);
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 s = children[i]->size * children[i]->scale;
        Line* line = &lines.back();
        // With gap 10, wrapAt 250 and three children 100 long, the run grows to 100, then 210,
        // then 320, so the third child opens a new line. A line must hold a child before it can
        // wrap, so a child longer than wrapAt gets a line of its own.
        float grown = line->run + (line->count ? gap : 0) + along(s);
        if (wrapAt > 0 && line->count && grown > wrapAt) {
            lines.push_back({i, 0, 0, 0});
            line = &lines.back();
            grown = along(s);
        }
        line->run = grown;
        line->breadth = std::max(line->breadth, across(s));
        ++line->count;
    }
    float run = 0, breadth = 0;
    for (const Line& line : lines) {
        run = std::max(run, line.run);
        breadth += line.breadth;
    }
    // There is at least one line even with no children, so the subtraction cannot wrap around.
    breadth += gap * static_cast<float>(lines.size() - 1);

    float padStart = vertical ? padding.top : padding.left;
    float padEnd = vertical ? padding.bottom : padding.right;
    float crossStart = vertical ? padding.left : padding.top;
    float crossEnd = vertical ? padding.right : padding.bottom;
    // Fitting comes before ComputedSize is read below, so that alignment works with the new size.
    if (vertical ? fitHeight : fitWidth) (vertical ? node.size.y : node.size.x) = run + padStart + padEnd;
    if (vertical ? fitWidth : fitHeight) (vertical ? node.size.x : node.size.y) = breadth + crossStart + crossEnd;

    Vec2 own = node.ComputedSize();
    float length = along(own) - padStart - padEnd;
    float room = across(own) - crossStart - crossEnd;
    // A single line takes the container's whole breadth; wrapped lines each take their own.
    float lineStart = wrapFromEnd && lines.size() > 1 ? crossStart + room : crossStart;
    for (const Line& line : lines) {
        float lineRoom = lines.size() > 1 ? line.breadth : room;
        if (wrapFromEnd && lines.size() > 1) lineStart -= lineRoom;
        LayoutAlign lineJustify = &line == &lines.front() ? justify : wrapJustify;
        float cursor = padStart;
        if (lineJustify == LayoutAlign::Center) cursor += (length - line.run) / 2;
        if (lineJustify == LayoutAlign::End) cursor += length - line.run;
        for (size_t i = line.first; i < line.first + line.count; ++i) {
            Node* child = children[i];
            if (align == LayoutAlign::Stretch)
                (vertical ? child->size.x : child->size.y) = lineRoom / std::max(0.0001f, across(child->scale));
            Vec2 s = child->size * child->scale;
            float cross = lineStart;
            if (align == LayoutAlign::Center) cross += (lineRoom - across(s)) / 2;
            if (align == LayoutAlign::End) cross += lineRoom - across(s);
            Vec2 topLeft = vertical ? Vec2{cross, cursor} : Vec2{cursor, cross};
            // The position is that of the pivot: a child 100 wide starting at 20 with pivot 0.5
            // goes to 70.
            child->position = topLeft + child->pivot * s;
            cursor += along(s) + gap;
        }
        lineStart = wrapFromEnd ? lineStart - gap : lineStart + lineRoom + gap;
    }
    // Hashed again because this pass may have resized the children and the container; the earlier
    // hash would make the next frame lay out again for nothing.
    signature_ = Signature();
}

}  // namespace cv
