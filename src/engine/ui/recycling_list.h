#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class Node;
class ScrollView;

// A virtualised list on a ScrollView: only the rows that can be seen exist, made from one item layout,
// and a row that scrolls out of view is handed to the row that scrolls in, to be bound again.
class RecyclingList : public Component {
public:
    std::string itemLayout;  // "rows/friend"
    float itemSize = 160;    // along the scroll axis, canvas units
    float gap = 0;
    float padding = 0;  // before the first row and after the last
    int spare = 1;      // rows kept beyond each edge, so a fast fling never shows a gap
    std::function<void(Node& row, int index)> bind;

    // Sets the number of items, sizes the content and binds the visible rows again.
    void SetCount(int count);
    int Count() const { return count_; }
    // Binds every visible row again (the items changed, not their number).
    void Refresh();
    void ScrollTo(int index);
    // The visible row of an item, or nothing when it is out of view.
    Node* RowOf(int index) const;
    size_t RowCount() const { return rows_.size(); }

    void OnActivated() override;

private:
    struct Row {
        Ref<Node> node;
        int index = -1;
    };
    void Connect();
    void Update(bool rebind);
    void PlaceRow(Node& row, int index) const;
    bool Vertical() const;

    Ref<ScrollView> scroll_;
    std::vector<Row> rows_;
    int count_ = 0;
    int first_ = 0, last_ = -1;
    bool quiet_ = false;
};

}  // namespace cv
