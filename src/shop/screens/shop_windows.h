#pragma once

namespace cv {

class Node;

// The shop's and the offers' windows, and Home's offer buttons. app/ calls both once.
namespace ShopWindows {

// Gives the layouts of the shop, the pack window and the remove-ads window their behaviour.
void Register();
// Home's flash-sale, starter and free-sale buttons in the right column, and the free-sale window.
void PlaceInHome(Node& screen);

}  // namespace ShopWindows

}  // namespace cv
