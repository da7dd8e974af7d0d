#pragma once

namespace cv {

// The level's target slot: armed for one nut number, it ticks at the first merge that makes it, once.
// The copy in the intro panel only shows the number.
struct SlotScrewNutLevelTarget {
    bool isStart = false;
    int screwNutNumber = 0;
    bool listening = false;
    bool done = false;

    void SetUpView(int number) {
        screwNutNumber = number;
        done = false;
        listening = !isStart;
    }
    // True when this merge ticks the target.
    bool UpdateValueScrewNutCollect(int mergedValue) {
        if (!listening || mergedValue != screwNutNumber) return false;
        listening = false;
        done = true;
        return true;
    }
};

}  // namespace cv
