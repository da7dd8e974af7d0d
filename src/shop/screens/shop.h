#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "rewards/currency_kinds.h"

namespace cv {

class Node;
class PackSlot;
class ScrollView;

// The shop's content: one scrolling list of packs in three sections (bundles, tickets, coins) with the
// free things over them. Each time it shows it loads every pack; a one-time pack already bought hides
// itself and the list closes the gap.
class Shop : public Component {
public:
    std::vector<PackSlot*> shopPacks;
    // The scrolling content, and the scroll view around it.
    Node* verticalRect = nullptr;
    ScrollView* scrollRect = nullptr;
    // The section anchors, by ShopGroup.
    std::array<Node*, 3> groupsPosition{};
    // How far above a section's anchor the list stops (editor data).
    float sectionMargin = 20;

    // Finds its parts; the window calls it at once, since the content is made hidden.
    void Setup();
    // Scrolls to the section; asked while hidden, it scrolls as it shows.
    void MoveToPosition(ShopGroup group);
    // Where the list is scrolled to, 0 at the top and 1 at the bottom.
    float ScrolledTo() const;

    void OnCreated() override;
    void OnActivated() override;

private:
    void Relayout();
    std::optional<ShopGroup> pending_;
};

}  // namespace cv
