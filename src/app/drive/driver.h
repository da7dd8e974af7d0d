#pragma once
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/app.h"
#include "app/drive/script.h"

namespace cv {
class Graphic;
class Node;
}  // namespace cv

namespace cv::drive {

struct DriveOptions {
    std::filesystem::path home;  // every file the game writes
    int width = 540;
    int height = 960;
    std::string now = "2026-03-02T10:00:00";
    std::string zone = "UTC";
    std::string locale = "en_US";
    uint64_t seed = 1;
    bool testBuild = false;
};

// A command that could not be carried out: the run ends with this reason and the screen.
class DriveFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the real game without a window, in simulated time, through the same pointer path as a player.
// Answers go to `out`, one line of JSON each; a failure throws DriveFailure.
class Driver {
public:
    Driver(DriveOptions options, std::ostream& out);
    ~Driver();

    void Run(const Command& command);
    // The screen as the `screen` question answers it, for failure messages too.
    std::string Screen() const;
    bool Started() const { return app_ != nullptr; }

    static constexpr double kFrame = 1.0 / 60;

private:
    struct Found {
        Node* node = nullptr;
        Vec2 centre;
    };

    App& Game(const Command& command) const;
    void Step(int frames);
    void StepFor(double seconds);
    std::optional<Found> Find(const Target& target) const;
    bool Reaches(const Found& found) const;
    Found WaitFor(const Target& target, double seconds, bool toPress, const Command& command);
    void Press(Vec2 at);
    void Drag(Vec2 from, Vec2 to);
    void Monkey(int taps);

    void Start();
    void Set(const Command& command);
    void Get(const Command& command);
    void Shot(const Command& command);
    void Stats();
    void Fly(const Command& command);
    // The board: `move SCREW HOLE` and `solve` (driver_board.cpp).
    void Move(const Command& command);
    void Solve(const Command& command);
    void PressBoard(Vec2 boardPoint, const Command& command);

    DriveOptions options_;
    std::ostream& out_;
    std::unique_ptr<App> app_;
    std::mt19937_64 random_;
};

}  // namespace cv::drive
