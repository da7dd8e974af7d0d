#pragma once

namespace cv {

class Node;

// The season pass in the running game. ConnectMasterPassLinks goes first of all, since the game state
// asks whether the premium pass is active as it is made (the life cap); PlaceMasterPass adds the manager
// to the main scene and connects the result screens, the entrance chain and the store; and
// PlaceMasterPassInHome puts the button, the window and the offer on Home.
void ConnectMasterPassLinks();
void PlaceMasterPass(Node& main);
void PlaceMasterPassInHome(Node& home);

}  // namespace cv
