#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace cv {
class PreferenceTable;
}

namespace cv::soak {

// One number for everything a save holds, both tables, every key with its type and value: the kill test
// logs it for each commit and compares it with the save it finds after the kill.
uint64_t Digest(const PreferenceTable& game, const PreferenceTable& shared);

// What is wrong with these values as a player's state: a record that does not read as JSON, a record the
// game had to set aside as unreadable, a negative balance (coins, tickets, spin tickets, boosters, lives).
std::vector<std::string> StateFaults(const PreferenceTable& game);

struct SaveCheck {
    std::vector<std::string> faults;  // empty when the save opened cleanly and holds a sound state
    uint64_t digest = 0;
};

// Opens the save in `dataFolder` as the game would (taking its lock), and checks it: it opened without
// being set aside or refusing writes, and its state has no fault.
SaveCheck CheckSave(const std::filesystem::path& dataFolder);

}  // namespace cv::soak
