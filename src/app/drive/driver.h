#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/app.h"
#include "app/drive/script.h"
#include "engine/scene/ref.h"
#include "platform/service_mode.h"
#include "services/ads/house_ads.h"

namespace cv {
class Graphic;
class Level;
class Node;
class SolutionPlayer;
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
    int layout = 0;    // the level maker's test run of Level_N, as `cindervale --layout N`
    std::string mode;  // a side board on its own, as `cindervale --mode NAME --level N`
    int level = 1;
    // Draws every frame into the offscreen window, as the game's own loop does, so that art pages load
    // when they are first drawn; without it frames are built and never drawn.
    bool draw = false;
    // Handed on to every start's game, as AppOptions::onSaveOpened.
    std::function<void(Preferences&)> onSaveOpened;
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
    // The game being played, for measuring it (the bench); none before `start`.
    App* Playing() { return app_.get(); }
    // Told after every frame the driver steps, with that frame's wall time in milliseconds: the bench
    // times each frame of a command (a `solve`, a `tap`) this way.
    std::function<void(double ms)> onFrame;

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
    // `intros-seen [KEY...]`: while stopped, marks every first-time intro and tutorial as seen but the
    // KEYs named (driver_intros.cpp).
    void SeenIntros(const Command& command);
    void Get(const Command& command);
    void Shot(const Command& command);
    void Stats();
    // One line of answer, flushed at once: a caller feeding commands a line at a time waits for it.
    void Answer(const std::string& line);
    void HomeReward(const Command& command);
    void Fly(const Command& command);
    // `now TIME`: while stopped, the local time the next start begins at (driver_now.cpp).
    void SetNow(const Command& command);
    // The board: `move SCREW HOLE` and `solve` (driver_board.cpp).
    void Move(const Command& command);
    void Solve(const Command& command);
    void TapScrew(const Command& command);
    void PressBoard(Vec2 boardPoint, const Command& command);
    // The outside services (driver_services.cpp): remote values, service modes, analytics events.
    void Remote(const Command& command);
    void Service(const Command& command);
    void ApplyServices();
    void Events();
    // What covers the screen (driver_dismiss.cpp): `dismiss`, and one press on a cover for `solve`.
    void Dismiss(const Command& command);
    // Presses the way out of the topmost window in the way, if one takes a press now; true when a press
    // was made or something in the way is still coming or going.
    bool PressAwayCover();
    bool Free() const;
    // A stage's board is on the screen (driver_board.cpp).
    bool BoardShown() const;

    struct Modes {
        ServiceMode remote = ServiceMode::Ok;
        ServiceMode ads = ServiceMode::Ok;
        ServiceMode store = ServiceMode::Ok;
        ServiceMode database = ServiceMode::Ok;
        ServiceMode consent = ServiceMode::Ok;
        ServiceMode review = ServiceMode::Ok;
    };

    // A `solve` that stopped at the out-of-time window keeps its player, so that the next `solve`, after
    // the script has bought more time, plays on from the move it had reached.
    struct Solving {
        Ref<Node> host;
        Ref<SolutionPlayer> player;
        const Level* board = nullptr;
        int layout = -1;
        bool subLevel = false;
        bool heldUpTold = false;
    };

    DriveOptions options_;
    std::ostream& out_;
    Solving solving_;
    std::unique_ptr<App> app_;
    std::mt19937_64 random_;
    // Kept over every start of this run, as a test's outside world would be.
    std::map<std::string, std::string, std::less<>> remote_;
    Modes modes_;
    HouseAnswer adsAnswer_ = HouseAnswer::Once;
    // How far the analytics file has been read for `events`.
    uintmax_t eventsRead_ = 0;
};

}  // namespace cv::drive
