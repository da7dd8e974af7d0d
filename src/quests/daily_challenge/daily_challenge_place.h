#pragma once

namespace cv {

class Node;

// Puts the daily challenge's records under the main scene and connects what the lower floors ask of
// it: the level flow's play record and won dates, the result screen's coins and day, the remote
// reload's step and the scheduler's home intro.
void PlaceDailyChallenge(Node& root);

// The home button on the home screen.
void PlaceDailyChallengeInHome(Node& home);

}  // namespace cv
