#pragma once
#include <string>
#include <string_view>

namespace cv {

// The texts of the Dive Zozi window and banner that depend on numbers.
struct BoltRushTexts {
    // A length in its largest unit, rounded to a whole number and never plural: "45 seccond", "5 minute",
    // "2 hour", "4 day".
    static std::string ToTime(float seconds);
    // The Start panel's offer for a session of that many seconds.
    static std::string StartMessage(float sessionSeconds);
    // A name longer than 10 characters becomes its first 7 and "...". Characters, not bytes: a name of
    // accented letters is cut between letters.
    static std::string ShortName(std::string_view name);
};

}  // namespace cv
