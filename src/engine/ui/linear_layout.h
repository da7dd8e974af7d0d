#pragma once
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

class Node;

// Where children sit across a container, or where the run of them sits along it.
enum class LayoutAlign : uint8_t { Start, Center, End, Stretch };

// Padding inside a container: left, top, right, bottom.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// A child that containers leave where it is (a badge over a button in a row).
class LayoutIgnore : public Component {};

// Lays its active children out in a row or a column. It works only when something changed: the
// children, their sizes or activity (a cheap signature is compared after each frame's updates), or
// MarkDirty. The layout loader lays every container out once as the screen is made.
class LinearLayout : public Component {
public:
    bool vertical = true;  // a column; false makes a row
    float gap = 0;
    Padding padding;
    LayoutAlign align = LayoutAlign::Center;   // across: each child in the container's breadth
    LayoutAlign justify = LayoutAlign::Start;  // along: the run of children in the container's length
    Vec2 childSize;                            // when not zero on an axis, every child takes that size
    bool fitWidth = false, fitHeight = false;  // the container takes the size of its content
    // When above 0, a run longer than this goes on in a new line beside the last, `gap` apart: a column
    // wraps into columns, a row into rows. Lines follow each other across the container from its start,
    // or from its end with `wrapFromEnd` (a column at the right edge of the screen wraps leftwards).
    float wrapAt = 0;
    bool wrapFromEnd = false;
    LayoutAlign wrapJustify = LayoutAlign::Start;  // along, for each line after the first

    void MarkDirty() { dirty_ = true; }
    // Lays out now, when dirty or changed.
    void Apply(bool force = false);
    void OnLateUpdate(float dt) override { Apply(); }
    void OnActivated() override { Apply(true); }

private:
    size_t Signature() const;
    size_t signature_ = 0;
    bool dirty_ = true;
};

// Hashes what a container's layout depends on.
size_t ChildrenSignature(const Node& node);

}  // namespace cv
