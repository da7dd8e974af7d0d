/*
 * Collects the feature buttons of both columns, orders each column by unlock level and joins them
 * into one list. A routine then walks that list for as long as the component runs, waking one open
 * button per turn. The joined list and its count are taken once at start, after sorting, so later
 * changes to the columns do not reach them.
 */
#include "home/buttons/feature_unlock_manager.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "home/buttons/feature_btn.h"

namespace cv {

std::vector<FeatureBtn*> FeatureUnlockManager::ButtonsOf(Node* column) {
    std::vector<FeatureBtn*> buttons;
    if (!column) return buttons;
    for (const auto& child : column->Children())
        if (FeatureBtn* button = child->Get<FeatureBtn>()) buttons.push_back(button);
    return buttons;
}

void FeatureUnlockManager::OnStarted() {
    // A list filled beforehand is used as it stands, and its entries must not be null, since the
    // sort and the animation do not check them.
    if (leftCol.empty()) leftCol = ButtonsOf(leftColumn);
    if (rightCol.empty()) rightCol = ButtonsOf(rightColumn);
    SortByLevelUnlock(leftCol);
    SortByLevelUnlock(rightCol);
    // The left column comes first, so the wiggles run down the left side and then the right.
    totalIconsList = leftCol;
    totalIconsList.insert(totalIconsList.end(), rightCol.begin(), rightCol.end());
    totalIcons = static_cast<int>(totalIconsList.size());
    SetIdlePose();
    Start(Repeat(this));
}

Routine FeatureUnlockManager::Repeat(FeatureUnlockManager* self) {
    // The routine stops with its component, so the pointer outlives every wait.
    co_await Seconds(5);
    for (;;) {
        self->AnimIcon();
        co_await Seconds(2);
    }
}

bool FeatureUnlockManager::CheckUnlockAllBtn(const std::vector<FeatureBtn*>& list) {
    // An empty list counts as all unlocked, so sorting it ends at once.
    return std::all_of(list.begin(), list.end(), [](const FeatureBtn* button) { return button->isUnlockLevel; });
}

void FeatureUnlockManager::SortByLevelUnlock(std::vector<FeatureBtn*>& list) {
    if (CheckUnlockAllBtn(list)) return;
    // An insertion sort: stable, so buttons with equal unlock levels keep their order (a column holds a
    // handful of buttons).
    for (size_t i = 1; i < list.size(); ++i)
        for (size_t j = i; j > 0 && list[j]->levelUnlock < list[j - 1]->levelUnlock; --j)
            std::swap(list[j], list[j - 1]);
    // The list order is carried over to the scene by giving button i sibling index i.
    for (size_t i = 0; i < list.size(); ++i) list[i]->GetNode().SetSiblingIndex(static_cast<int>(i));
}

void FeatureUnlockManager::SetIdlePose() {
    // The icons rest at their own pose between wiggles.
    for (FeatureBtn* button : totalIconsList)
        for (Image* icon : button->icoImg)
            if (icon) icon->GetNode().rotation = 0;
}

void FeatureUnlockManager::AnimIcon() {
    if (totalIcons == 0) return;
    // Starting from -1, the first turn looks at button 0; with three buttons, 2 is followed by 0.
    id = (id + 1) % totalIcons;
    // At most one full round is tried, so the loop ends even when every button is hidden or
    // locked.
    for (int tried = 0; tried < totalIcons; ++tried) {
        FeatureBtn* button = totalIconsList[static_cast<size_t>(id)];
        if (button->GetNode().ActiveInHierarchy() && button->isUnlockLevel) {
            if (button->icoImg.empty() || !button->icoImg.front()) return;
            Node& icon = button->icoImg.front()->GetNode();
            // Tweens still on the icon are ended first, so that they do not mix with the new shake
            // and punch.
            KillTweens(icon, true);
            DoShakeRotation(icon, 0.8f, 14.f, 6);
            DoPunchScale(icon, {0.14f, 0.14f}, 0.8f, 5);
            return;
        }
        id = (id + 1) % totalIcons;
    }
}

}  // namespace cv
