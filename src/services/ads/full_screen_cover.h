#pragma once

namespace cv {

// A sheet of the platform in front of the whole game: a video ad, the store's sheet, the review
// prompt. On a phone the game is paused behind it and resumed after it, and the game relies on that
// resume (it clears the "showing an ad" marks), so the desktop ones send the same notices. Two that
// overlap send one pause and one resume for both.
class FullScreenCover {
public:
    // The first cover to open pauses the app.
    static void Open();
    // The last cover to close resumes it. A close without an open is ignored.
    static void Close();
    static int Count();
};

}  // namespace cv
