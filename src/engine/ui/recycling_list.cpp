/*
 * Shows a long list with a small pool of row nodes. Update works out which indices the viewport
 * covers from the content's position, frees the rows outside that range and gives them to the
 * indices that came in. It runs on activation, on each scroll signal and after SetCount, Refresh
 * and ScrollTo. Rows are bound when they take a new index, or all together when a rebind is asked
 * for.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace cv {

// Only a view that scrolls horizontally and not vertically makes a sideways list; no view, both
// axes or neither count as vertical.
bool RecyclingList::Vertical() const {
    const ScrollView* scroll = scroll_.TryGet();
    return !scroll || scroll->vertical || !scroll->horizontal;
}

// Called from both OnActivated and SetCount, since either may come first. The early return keeps
// the signal from being connected twice.
void RecyclingList::Connect() {
    if (scroll_) return;
    scroll_ = Ref<ScrollView>(Get<ScrollView>());
    if (ScrollView* scroll = scroll_.TryGet()) {
        scroll->onScrolled.Connect(*this, [this] {
            if (!quiet_) Update(false);
        });
    }
}

void RecyclingList::OnActivated() {
    Connect();
    Update(false);
}

void RecyclingList::SetCount(int count) {
    count_ = std::max(0, count);
    Connect();
    ScrollView* scroll = scroll_.TryGet();
    if (scroll && scroll->Content()) {
        Node& content = *scroll->Content();
        // Ten items of 160 with gap 10 and padding 20 give 40 + 1600 + 90 = 1730. An empty list
        // keeps just its padding.
        float length = count_ > 0 ? padding * 2 + count_ * itemSize + (count_ - 1) * gap : padding * 2;
        if (Vertical()) {
            content.size.y = length;
        } else {
            content.size.x = length;
        }
        // The scroll this causes is bound below, once.
        quiet_ = true;
        scroll->ClampToBounds();
        quiet_ = false;
    }
    Update(true);
}

void RecyclingList::Refresh() {
    Update(true);
}

void RecyclingList::ScrollTo(int index) {
    ScrollView* scroll = scroll_.TryGet();
    if (!scroll || !scroll->Content()) return;
    Node& content = *scroll->Content();
    Vec2 view = GetNode().ComputedSize();
    float along = padding + std::clamp(index, 0, std::max(0, count_ - 1)) * (itemSize + gap);
    float travel = (Vertical() ? content.ComputedSize().y - view.y : content.ComputedSize().x - view.x);
    // The scroll view multiplies this fraction by the travel again, which puts the row's start at
    // the viewport's start. Rows too near the end for that clamp to 1, the end of the list.
    float t = travel > 0 ? std::clamp(along / travel, 0.f, 1.f) : 0.f;
    scroll->SetNormalizedPosition(Vertical() ? Vec2{0, t} : Vec2{t, 0});
    Update(false);
}

Node* RecyclingList::RowOf(int index) const {
    for (const Row& row : rows_)
        if (row.index == index && row.node) return row.node.TryGet();
    return nullptr;
}

// Sets the whole placement from the index alone, so a reused row keeps nothing from the item it
// showed before.
void RecyclingList::PlaceRow(Node& row, int index) const {
    float along = padding + index * (itemSize + gap);
    if (Vertical()) {
        row.anchorMin = {0, 0};
        row.anchorMax = {1, 0};
        row.pivot = {0.5f, 0};
        row.size = {0, itemSize};
        row.position = {0, along};
    } else {
        row.anchorMin = {0, 0};
        row.anchorMax = {0, 1};
        row.pivot = {0, 0.5f};
        row.size = {itemSize, 0};
        row.position = {along, 0};
    }
}

void RecyclingList::Update(bool rebind) {
    ScrollView* scroll = scroll_.TryGet();
    if (!scroll || !scroll->Content() || !GetNode().ActiveInHierarchy()) return;
    Node& content = *scroll->Content();
    // How far the content has been scrolled past the viewport's start.
    Rect view = GetNode().LocalRect();
    Vec2 origin = content.LocalMatrix().Apply({content.LocalRect().x, content.LocalRect().y});
    float scrolled = Vertical() ? view.y - origin.y : view.x - origin.x;
    float viewLength = Vertical() ? view.h : view.w;
    float stride = itemSize + gap;
    int first = 0, last = -1;
    if (count_ > 0 && stride > 0) {
        // With padding 20, stride 170, spare 1, a viewport of 600 and 500 scrolled, first is
        // floor(2.82) - 1 = 1 and last is ceil(6.35) - 1 + 1 = 7.
        first = static_cast<int>(std::floor((scrolled - padding) / stride)) - spare;
        // The row that starts exactly at the bottom edge is not in view.
        last = static_cast<int>(std::ceil((scrolled + viewLength - padding) / stride)) - 1 + spare;
        first = std::clamp(first, 0, count_ - 1);
        last = std::clamp(last, 0, count_ - 1);
        if (last < first) last = first - 1;
    }
    // Small scrolls that stay within the same rows end here, without touching a node.
    if (!rebind && first == first_ && last == last_) return;
    first_ = first;
    last_ = last;

    // Free the rows that left the range, then give each new index a free row or a new one.
    std::erase_if(rows_, [](const Row& row) { return !row.node; });
    // Freed rows are switched off and kept, so the pool stays as large as the widest range shown
    // so far.
    for (Row& row : rows_) {
        if (row.index < first || row.index > last) {
            row.index = -1;
            row.node->SetActive(false);
        }
    }
    for (int index = first; index <= last; ++index) {
        Row* slot = nullptr;
        bool fresh = rebind;
        for (Row& row : rows_)
            if (row.index == index) slot = &row;
        if (!slot) {
            for (Row& row : rows_)
                if (row.index < 0) {
                    slot = &row;
                    break;
                }
            if (!slot) {
                Node& made = Layouts::Instantiate(itemLayout, content);
                rows_.push_back({Ref<Node>(&made), -1});
                // Taken after push_back, which may move the vector's storage and leave older
                // pointers into it dangling.
                slot = &rows_.back();
            }
            slot->index = index;
            fresh = true;
        }
        Node& row = *slot->node;
        PlaceRow(row, index);
        row.SetActive(true);
        if (fresh && bind) bind(row, index);
    }
}

}  // namespace cv
