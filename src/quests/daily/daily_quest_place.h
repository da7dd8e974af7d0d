#pragma once

namespace cv {

class Node;

// The daily quests' long-lived pieces into the main scene: the progress counter, the day's quests and
// the toast, with the scheduler's intro links.
void PlaceDailyQuests(Node& root);
// Their home pieces: the quest panel, the quest button with its bubble, the tabs on the daily gift
// window, and the daily gift button's links.
void PlaceDailyQuestsInHome(Node& home);

}  // namespace cv
