#pragma once

namespace cv {

// A sheet of the platform over the game (a full-screen ad, the store's review prompt, the store's
// purchase sheet) pauses the game as a phone does when another screen comes in front: the game's
// pause hooks hear a pause when the first sheet opens and a resume when the last one closes, so
// sheets that overlap make one pause and one resume. The game keeps its frames meanwhile, since the
// sheet is drawn by the game here.
struct OutsideSheets {
    static void Open();
    static void Close();
    static int Count();
};

}  // namespace cv
