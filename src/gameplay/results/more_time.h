#pragma once

namespace cv {

// The remote "More_Time": three whole numbers, of which the second is what a ticket buys and the third
// what a video buys, in seconds. Read from the stored copy each time a window needs it; when any of the
// three cannot be read, all three take their defaults.
struct MoreTime {
    int A = 300;
    int B = 60;
    int C = 120;

    static MoreTime Parse(const char* text);
    static MoreTime Load();
};

}  // namespace cv
