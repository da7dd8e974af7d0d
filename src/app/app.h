#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/frame_builder.h"
#include "engine/render/input_event.h"
#include "engine/render/pixel_image.h"
#include "engine/scene/scenes.h"

namespace cv {

class AssetStore;
class AudioAdManager;
class AudioDevice;
class EventSystem;
class Platform;
class Preferences;
class Renderer;
class SceneLoader;
class SimulatedClock;
class Window;
class World;

// How to run: the real game in a window, or the driver's game with no window and simulated time.
struct AppOptions {
    // Every file the game writes goes below it; empty means the usual per-user folders.
    std::filesystem::path home;
    bool testBuild = false;
    // No display: draw offscreen at this pixel size.
    bool offscreen = false;
    int width = 0;
    int height = 0;
    // A layout to show on its own, for looking at screens (the gallery, the window test).
    std::string screen;
    // A board layout to play at once, for the level maker's test run: Level_N of this folder (the
    // game's levels when empty). 0 plays the game.
    int layout = 0;
    std::filesystem::path layoutFolder;
    // A side board to play on its own (`--mode block-smash`), and its level.
    std::string mode;
    int level = 1;
    // Draw every frame; the driver draws only when it takes a picture, so hours of play take seconds.
    bool drawEveryFrame = true;
    // The driver's own signals and clock; the real game listens for SIGINT and SIGTERM and reads the
    // device's clock.
    bool handleSignals = true;
    bool simulatedTime = false;
    std::string now = "2026-03-02T10:00:00";
    std::string zone = "UTC";
    // The device's locale ("en_US"); empty reads it from the environment.
    std::string locale;
    std::optional<uint64_t> seed;
    // Given the save as soon as it is open, before anything of the run is written to it (the kill test
    // watches every commit from there).
    std::function<void(Preferences&)> onSaveOpened;
};

// One run of the game: the platform, the engine and the window, wired together. Nothing outlives it,
// so a test or the driver can quit and start the game again in one process.
class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // One frame of `seconds`, from input to picture.
    void Frame(double seconds);
    // The game's own loop: frames of the real time that passed, until the run ends. Vertical sync paces
    // it; where the display has none, it keeps to 60 frames a second.
    void Run();
    bool Running() const { return running_; }

    // Input from outside the window (the driver), taken the same way as the window's.
    void Inject(const InputEvent& event) { injected_.push_back(event); }
    // Ends the run properly: quit hooks, then the save made durable.
    void Quit();
    // Shows one layout on its own over the wood, for looking at screens (the gallery, the window test).
    void ShowScreen(const std::string& layout);

    World& GetWorld() { return *world_; }
    Platform& GetPlatform() { return *platform_; }
    Preferences& Prefs();
    // The simulated clock under the driver, else nothing.
    SimulatedClock* Clock() { return simulatedClock_; }
    Window& GetWindow() { return *window_; }
    Renderer& GetRenderer() { return *renderer_; }
    AudioDevice& Audio() { return *audio_; }
    const FrameBuilder& LastFrame() const { return frame_; }
    SceneLoader& Scenes() { return *scenes_; }
    PixelImage Shot();
    const AppOptions& Options() const { return options_; }

    static std::string Version();
    // Why the run ended in an error; empty for a run that ended well or goes on.
    const std::string& Failure() const { return failure_; }

private:
    void Handle(const InputEvent& event);
    void DrainLife();
    void ShowNotices();
    void CloseNotice();
    void BuildViewer(Node& root);
    // The lives and settings windows of the home floor.
    void RegisterHomeWindows();
    void RegisterScenes();
    void BuildMainScene(Node& root);
    void AddTestRun(Node& screen);
    void BuildAdScreens(Node& root, AudioAdManager& audioAdManager);
    void ConnectGameAndAds();
    void BuildStore(Node& root);
    // A full-screen layer of the main scene in its own sorting band, made from a layout or empty.
    static Node& ScreenLayer(Node& parent, const std::string& layout, int sortingOrder);
    static Node& ContentCanvas(Node& root);
    // No screen can be shown: the run ends with an error.
    void Fail(const std::string& why);

    AppOptions options_;
    std::unique_ptr<Platform> platform_;
    SimulatedClock* simulatedClock_ = nullptr;
    std::unique_ptr<World> world_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<AudioDevice> audio_;
    Ref<Node> notice_;
    Node* overlay_ = nullptr;
    SceneLoader* scenes_ = nullptr;
    SceneHandle viewer_;
    FrameBuilder frame_;
    std::vector<InputEvent> polled_;
    std::vector<InputEvent> injected_;
    std::string failure_;
    bool running_ = true;
    bool paused_ = false;
};

}  // namespace cv
