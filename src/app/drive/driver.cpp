/*
 * Plays script commands against a game it owns. Run takes one parsed command at a time and works
 * on app_, which is null while the game is stopped. Input is queued with Inject and takes effect
 * when Step runs frames of a fixed length. Find, Reaches and Screen then read what the last frame
 * drew, so a script sees that frame and not the state behind it. A command that cannot be carried
 * out ends in a DriveFailure.
 */
#include "app/drive/driver.h"

#include "engine/render/window.h"

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>
#include <cctype>
#include <chrono>
#include <cmath>
#include <fstream>
#include <ostream>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/scene/scene_name.h"
#include "core/scene/scene_transition.h"
#include "core/tutorial/tutorial_panel.h"
#include "core/util/utility_manager.h"
#include "core/windows/placement.h"
#include "core/windows/popup.h"
#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/signal.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "home/icons/ui_reward_anim_home.h"
#include "platform/clock.h"
#include "platform/notices.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "rewards/currency_bars.h"
#include "rewards/reward_effect_manager.h"

namespace cv::drive {

namespace {
using Json = nlohmann::ordered_json;

std::string Where(const Command& command) {
    return fmt::format("line {}: {}", command.line, command.name);
}

// An item can be in the draw list and still not be seen: one faded to an alpha of 0.01 or less
// does not count, nor does one whose node was switched off after the frame was built.
bool Visible(const FrameBuilder::Item& item) {
    return item.state.alpha > 0.01f && item.graphic->GetNode().ActiveInHierarchy();
}

// Goes through the world matrix, so a scaled or moved node gives the point where it is drawn.
// Callers use the result as a pointer position unchanged.
Vec2 CentreOf(const Node& node) {
    Rect r = node.LocalRect();
    return node.WorldMatrix().Apply(r.Center());
}

// The second field of statm is the resident size in pages, counted here as 4096 bytes each: 25600
// pages give 100. Where the file cannot be read both numbers stay 0, and so does the answer.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}
}  // namespace

// The generator takes its seed from options_, since the parameter has been moved from by then;
// options_ must therefore stay declared before random_.
Driver::Driver(DriveOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out), random_(options_.seed) {}

Driver::~Driver() = default;

// The guard for commands that need a running game. Many call it and drop the result, because after
// it app_ can be used without a check.
App& Driver::Game(const Command& command) const {
    if (!app_) throw DriveFailure(Where(command) + ": the game is not running (start it first)");
    return *app_;
}

// Copies the driver's options instead of moving them, so the game can be started again after a
// quit or a kill, on the same home and with the same seed.
void Driver::Start() {
    AppOptions options;
    options.home = options_.home;
    options.testBuild = options_.testBuild;
    options.offscreen = true;
    options.width = options_.width;
    options.height = options_.height;
    options.handleSignals = false;
    options.simulatedTime = true;
    options.drawEveryFrame = options_.draw;
    options.now = options_.now;
    options.zone = options_.zone;
    options.locale = options_.locale;
    options.seed = options_.seed;
    options.layout = options_.layout;
    options.mode = options_.mode;
    options.level = options_.level;
    options.onSaveOpened = options_.onSaveOpened;
    // If the constructor throws, app_ stays null and the driver still counts the game as stopped.
    app_ = std::make_unique<App>(std::move(options));
    ApplyServices();
    // Anything that reaches the frame loop under the driver fails the run.
    app_->GetWorld().onUncaught = [](const std::exception_ptr& error, std::string_view where) {
        // An exception_ptr gives up its message only when rethrown. What is not a std::exception
        // passes this handler as it is.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            throw DriveFailure(fmt::format("an exception reached the frame loop in {}: {}", where, e.what()));
        }
    };
    // The boot scene brings the main scene on the next frames: commands start once it stands.
    auto mainLoaded = [this] {
        auto loaded = app_->Scenes().Loaded();
        return std::find(loaded.begin(), loaded.end(), SceneAddress("Main")) != loaded.end();
    };
    // Waits ten frames at most, and stops as soon as the main scene is listed as loaded.
    for (int i = 0; i < 10 && !mainLoaded(); ++i) Step(1);
    Step(1);
}

// Does nothing when the game is stopped, and ends early when the run ends, so callers may ask for
// frames without checking first.
void Driver::Step(int frames) {
    for (int i = 0; i < frames && app_ && app_->Running(); ++i) {
        auto start = std::chrono::steady_clock::now();
        // The game is told that kFrame seconds passed, however long the frame really took; the
        // steady clock around it serves onFrame alone.
        app_->Frame(kFrame);
        if (onFrame)
            onFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Checked after each frame, so an error surfaces in the command that caused it. Without it
        // the loop would just end on Running and the reason would be lost.
        if (!app_->Failure().empty()) throw DriveFailure("the game stopped: " + app_->Failure());
    }
}

void Driver::StepFor(double seconds) {
    // Rounds up to whole frames. The tiny subtraction keeps a quotient such as 30.0000000001,
    // which is 30 with a rounding error, from costing a 31st frame, while 30.2 still gives 31.
    // Zero seconds run no frame.
    Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
}

// Text matches when the target is part of what is drawn. The node in the result belongs to the
// scene and may be gone after the next frame, so use it before stepping.
std::optional<Driver::Found> Driver::Find(const Target& target) const {
    const auto& drawn = app_->LastFrame().Drawn();
    // Of several, the topmost counts: the last drawn.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        if (!Visible(*it)) continue;
        Node& node = it->graphic->GetNode();
        if (target.kind == Target::Kind::Text) {
            auto* text = dynamic_cast<const Text*>(it->graphic);
            if (text && text->Plain().find(target.value) != std::string::npos) return Found{&node, CentreOf(node)};
        } else {
            // Climbs from the drawn graphic to its ancestors, so a container that draws nothing
            // itself is found through what it holds. The centre is then that of the container, not
            // of the graphic.
            for (Node* n = &node; n; n = n->Parent()) {
                if (n->id == target.value) return Found{n, CentreOf(*n)};
            }
        }
    }
    return std::nullopt;
}

// Tells whether a press at the target's centre would land on the target. Being visible is not
// enough: a window or a dim layer above it takes the hit instead.
bool Driver::Reaches(const Found& found) const {
    const HitEntry* hit = app_->LastFrame().Pick(found.centre);
    if (!hit || !hit->interactable) return false;
    Node& picked = hit->graphic->GetNode();
    // An icon or label inside the target may be what is hit; that still counts as the target.
    if (picked.IsDescendantOf(*found.node)) return true;
    // A label inside a button: the press lands on the button's face, which takes it for the label.
    auto handler = [](Node* node) -> Node* {
        for (; node; node = node->Parent())
            if (node->Get<Button>()) return node;
        return nullptr;
    };
    // Both sides climb to their nearest button. With the target a label and the hit the face
    // around it, both arrive at the same button and the press counts; a target with no button
    // above it does not.
    Node* mine = handler(found.node);
    return mine && mine == handler(&picked);
}

// Looks, then steps a frame, until the target is there or the time is up. No frame runs between
// the successful look and the return, so the caller can act on the place it gets.
Driver::Found Driver::WaitFor(const Target& target, double seconds, bool toPress, const Command& command) {
    int frames = static_cast<int>(std::ceil(seconds / kFrame));
    std::optional<Vec2> last;
    // The bound is included, so a wait of 0 seconds still looks once.
    for (int i = 0; i <= frames; ++i) {
        auto found = Find(target);
        // A press waits for its target to hold still (a window still zooming in would slip away from
        // under the finger between press and release), as a player's finger does.
        bool still = found && last && (found->centre - *last).Length() < 0.5f;
        // For a press the target must be found in two looks in a row, less than half a unit apart:
        // a centre that moves 3 units a frame fails, one that moves 0.2 passes. The first look can
        // therefore never satisfy a press.
        if (found && (!toPress || (still && Reaches(*found)))) return *found;
        // Losing sight of the target clears the last place, so it has to prove itself still again
        // when it comes back.
        last = found ? std::optional<Vec2>(found->centre) : std::nullopt;
        if (!app_->Running()) break;
        Step(1);
    }
    throw DriveFailure(fmt::format("{}: {} {} within {} s", Where(command), target.Describe(),
                                   toPress ? "could not be pressed" : "did not appear", seconds));
}

// Down and up go into separate frames, so the game sees the pointer held for a frame before it is
// released.
void Driver::Press(Vec2 at) {
    app_->Inject(InputEvent::Down(at));
    Step(1);
    app_->Inject(InputEvent::Up(at));
    Step(1);
}

// Takes 14 frames: one for the press, twelve for the moves, one for the release.
void Driver::Drag(Vec2 from, Vec2 to) {
    app_->Inject(InputEvent::Down(from));
    Step(1);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        // Counting from 1 to 12 makes the last move end exactly at the goal, where the release
        // follows. A drag from x 0 to x 120 moves 10 units a frame.
        app_->Inject(InputEvent::Move(Vec2::Lerp(from, to, static_cast<float>(i) / kSteps)));
        Step(1);
    }
    app_->Inject(InputEvent::Up(to));
    Step(1);
}

// Presses and drags at random from the driver's own seeded generator, so the order and number of
// draws below decide what a seed plays.
void Driver::Monkey(int taps) {
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < taps && app_->Running(); ++i) {
        // Fetched anew on each turn, since the frames stepped below replace the hits.
        const auto& hits = app_->LastFrame().Hits();
        Vec2 canvas = app_->GetWindow().CanvasSize();
        // Braces fix the order of the two draws, x before y, which parentheses would not.
        Vec2 at{unit(random_) * canvas.x, unit(random_) * canvas.y};
        // Mostly on things that take a press.
        if (!hits.empty() && unit(random_) < 0.8f) {
            // The remainder covers a draw that rounds up to 1: with 5 hits the index would be 5,
            // and becomes 0.
            const HitEntry& hit =
                hits[static_cast<size_t>(unit(random_) * static_cast<float>(hits.size())) % hits.size()];
            at = CentreOf(hit.graphic->GetNode());
        }
        if (unit(random_) < 0.15f) {
            // Each axis moves by up to 300 units either way, so a drag may end outside the canvas.
            Drag(at, at + Vec2{(unit(random_) - 0.5f) * 600, (unit(random_) - 0.5f) * 600});
        } else {
            Press(at);
        }
        // Lets a varying number of frames pass between actions, so presses also fall in the middle
        // of animations: a draw of 0.5 gives 15 frames.
        Step(static_cast<int>(unit(random_) * 30));
    }
}

// Opens the save itself, under the home that Start hands to the game, which is why the game must
// not be running with the same save open.
void Driver::Set(const Command& command) {
    if (app_) throw DriveFailure(Where(command) + ": set works only while the game is stopped");
    if (command.args.size() < 2) throw DriveFailure(Where(command) + ": set needs a key and a value");
    Json value;
    try {
        // The value's JSON form picks the stored type: 5 is an integer, 5.0 a float and "5" with
        // its quotes a string.
        value = Json::parse(command.args[1]);
    } catch (const std::exception&) {
        throw DriveFailure(fmt::format("{}: '{}' is not JSON", Where(command), command.args[1]));
    }
    Notices notices;
    Preferences prefs(PlatformPaths::UnderHome(options_.home).data, notices);
    const std::string& key = command.args[0];
    // Has to come before the test for any number, which integers pass too and would then be stored
    // as floats.
    if (value.is_number_integer()) {
        auto number = value.get<int64_t>();
        // Rejects what the cast to 32 bits would change, such as 3000000000.
        if (number < INT32_MIN || number > INT32_MAX)
            throw DriveFailure(fmt::format("{}: {} does not fit a stored integer", Where(command), number));
        prefs.SetInt(key, static_cast<int32_t>(number));
    } else if (value.is_number()) {
        prefs.SetFloat(key, value.get<float>());
    } else if (value.is_string()) {
        prefs.SetString(key, value.get<std::string>());
    } else {
        // Objects, arrays, true, false and null are kept as their JSON text in a string.
        prefs.SetString(key, value.dump());
    }
    // Done while this function still holds the save, so that the next start or get finds the
    // value.
    prefs.Sync();
}

// Works with the game running or stopped, and answers one line of JSON either way.
void Driver::Get(const Command& command) {
    if (command.args.empty()) throw DriveFailure(Where(command) + ": get needs a key");
    const std::string& key = command.args[0];
    auto answer = [&](const Preferences& prefs) {
        // Starts as JSON null, which is the answer for a key the save does not hold.
        Json value;
        // The cast is there to call Game on a const reference; the values are only read.
        const auto& values = const_cast<Preferences&>(prefs).Game().Values();
        if (auto stored = values.find(key); stored != values.end()) {
            std::visit([&](const auto& v) { value = v; }, stored->second);
        }
        Answer(value.dump());
    };
    if (app_) {
        // Reads through the game's own Preferences, so the answer is what the running game holds
        // at this moment.
        answer(app_->Prefs());
    } else {
        Notices notices;
        Preferences prefs(PlatformPaths::UnderHome(options_.home).data, notices);
        answer(prefs);
    }
}

// Needs no running game: a stopped one gives the same four keys with nothing in them. The caller
// can thus print it after any failure.
std::string Driver::Screen() const {
    Json screen;
    std::string scene;
    if (!app_) return R"({"scene":null,"windows":[],"texts":[],"buttons":[]})";
    // The scene shown last, by its plain name: "Scenes/Home.scene" is "Home".
    for (std::string name : app_->Scenes().Loaded()) {
        if (name.starts_with("Scenes/")) name.erase(0, 7);
        if (name.ends_with(".scene")) name.resize(name.size() - 6);
        scene = name;
    }
    screen["scene"] = scene;
    Json windows = Json::array();
    std::vector<Popup*> popups;
    app_->GetWorld().Root().GetInChildren(popups, false);
    for (Popup* popup : popups)
        if (popup->isShowing) windows.push_back(ShortTypeName(typeid(*popup)));
    screen["windows"] = windows;
    Json texts = Json::array(), buttons = Json::array();
    // Goes in drawing order, so texts and buttons are listed from the bottom up and equal texts
    // are repeated.
    for (const auto& item : app_->LastFrame().Drawn()) {
        if (!Visible(item)) continue;
        if (auto* text = dynamic_cast<const Text*>(item.graphic)) {
            std::string plain = text->Plain();
            if (!plain.empty()) texts.push_back(plain);
        }
        Node& node = item.graphic->GetNode();
        // A button is listed only if its own node draws something and has an id, as the id is what
        // a script would tap it by.
        if (node.Get<Button>() && !node.id.empty()) buttons.push_back(node.id);
    }
    screen["texts"] = texts;
    screen["buttons"] = buttons;
    return screen.dump();
}

void Driver::Shot(const Command& command) {
    if (command.args.empty()) throw DriveFailure(Where(command) + ": shot needs a file name");
    PixelImage image = Game(command).Shot();
    try {
        // A picture that cannot be written is reported with the script line, like other command
        // failures.
        SavePng(command.args[0], image);
    } catch (const std::exception& e) {
        throw DriveFailure(fmt::format("{}: {}", Where(command), e.what()));
    }
}

// Flushed after each line, so a program that feeds commands through a pipe can read an answer
// before it sends the next command.
void Driver::Answer(const std::string& line) {
    out_ << line << '\n';
    out_.flush();
}

// The caller must have checked that the game runs. The counts cover what is alive now, so two
// calls around an action show what it left behind.
void Driver::Stats() {
    World& world = app_->GetWorld();
    Json stats;
    stats["nodes"] = world.LiveNodes();
    stats["tweens"] = world.Tweens().Count();
    stats["routines"] = RoutineRunner::LiveCount();
    // Adds the listeners on signals and those on the message bus into one number.
    stats["listeners"] = static_cast<size_t>(gLiveListeners.load()) + MessageSystem::ListenerCount();
    // Rounds to one decimal: 123.456 becomes 1234.56, then 1235, then 123.5.
    stats["rss_mb"] = std::round(ResidentMegabytes() * 10) / 10;
    Answer(stats.dump());
}

// Queues the reward with a callback that grants it, then opens the window on the queue. It returns
// two frames later, whether or not the icons have landed.
void Driver::HomeReward(const Command& command) {
    // A reward landing on the home screen, which no feature queues yet: it is granted when its icons land.
    Game(command);
    if (command.args.size() < 2) throw DriveFailure(Where(command) + ": home-reward takes KIND AMOUNT");
    BrennicRewardType kind = BrennicRewardType::None;
    // None is an enumerator like the others and its name converts, so it is turned away
    // separately.
    if (!boost::describe::enum_from_string(command.args[0].c_str(), kind) || kind == BrennicRewardType::None)
        throw DriveFailure(fmt::format("{}: '{}' is no reward kind", Where(command), command.args[0]));
    UIRewardAnimHome* window = UIRewardAnimHome::Instace();
    if (!window) throw DriveFailure(Where(command) + ": home-reward needs the home screen");
    // The grant uses the quantity the animation passes in, not the amount of the command, and
    // tells both the coin and the ticket counters whatever the kind.
    UIRewardAnimHome::AddReward({kind, static_cast<int>(ParseNumber(command, 1)), [kind](int quantity) {
                                     UtilityManager::Receive({kind, quantity, 0});
                                     MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinTextNoAction);
                                     MessageSystem::TriggerEvent(MessageKey::Player::UpdateTicketTextNoAction);
                                 }});
    window->SetUp();
    Step(2);
}

void Driver::Fly(const Command& command) {
    // A reward's payoff as the result window runs it: the amount is saved, the icons fly from the target
    // (or the middle of the screen) to the counter of the newest currency group, and when they have
    // landed the counters count up to the new total.
    App& game = Game(command);
    if (command.args.size() < 3) throw DriveFailure(Where(command) + ": fly takes KIND COUNT AMOUNT [TARGET]");
    RewardType kind = RewardType::None;
    if (!boost::describe::enum_from_string(command.args[0].c_str(), kind) || kind == RewardType::None)
        throw DriveFailure(fmt::format("{}: '{}' is no kind that flies", Where(command), command.args[0]));
    int count = static_cast<int>(ParseNumber(command, 1));
    int amount = static_cast<int>(ParseNumber(command, 2));
    Node* from = nullptr;
    // The start node only has to be visible, not pressable. Without a target it stays null.
    if (command.args.size() > 3) from = WaitFor(ParseTarget(command, 3), 30, false, command).node;
    RewardEffectManager* effect = RewardEffectManager::Instance();
    if (!effect) throw DriveFailure(Where(command) + ": the game has no fly effect");
    CurrencyBars::Attach(game.GetWorld().Root());
    auto& inventory = DataPlayer::GetModule<PlayerInventoryData>();
    std::string_view countKey;
    // Adds to the inventory before the effect starts, so the amount counts even if the game is
    // stopped while icons are in the air.
    switch (kind) {
        case RewardType::Coin:
            inventory.AddCoin(amount);
            countKey = MessageKey::Player::UpdateCoinText;
            break;
        case RewardType::Ticket:
            inventory.AddTicket(amount);
            countKey = MessageKey::Player::UpdateTicketText;
            break;
        case RewardType::SpinTicket:
            inventory.AddSpinTicket(amount);
            countKey = MessageKey::Player::UpdateSpinTicketText;
            break;
        // Any other kind still flies, but adds nothing and leaves the key empty, so no counter is
        // told.
        default:
            break;
    }
    // The callback runs after this function has returned, so it captures a string of its own.
    std::string key(countKey);
    effect->ShowEffect(kind, from, Action([key] {
                           if (!key.empty()) MessageSystem::TriggerEvent(key, Action());
                       }),
                       count);
    Step(1);
}

// Picks the command by name. Branches that use app_ directly go through Game first, which turns a
// stopped game into a failure with the script line.
void Driver::Run(const Command& command) {
    const std::string& name = command.name;
    auto number = [&](size_t i) { return ParseNumber(command, i); };
    if (name == "start") {
        if (app_) throw DriveFailure(Where(command) + ": the game is already running");
        Start();
    } else if (name == "quit") {
        Game(command).Quit();
        // Destroying the game is what makes a later start possible, as start refuses while app_ is
        // set.
        app_.reset();
    } else if (name == "kill") {
        // Abandons the world instead of calling Quit, so this path does not ask for the quit hooks
        // and the final save.
        Game(command).GetWorld().Abandon();
        app_.reset();
    } else if (name == "set") {
        Set(command);
    } else if (name == "now") {
        SetNow(command);
    } else if (name == "intros-seen") {
        SeenIntros(command);
    } else if (name == "get") {
        Get(command);
    } else if (name == "wait") {
        Game(command);
        StepFor(number(0));
    } else if (name == "clock") {
        SimulatedClock* clock = Game(command).Clock();
        // Moves the clock without running a frame: "clock 3600" is a jump of an hour, while "wait
        // 3600" plays through every frame of it.
        if (clock) clock->AdvanceSeconds(number(0));
    } else if (name == "pause" || name == "resume") {
        Game(command).GetPlatform().lifeCycle.Post(name == "pause" ? LifeEvent::Pause : LifeEvent::Resume);
        // Post only hands the event over; the game reacts to it in a frame.
        Step(1);
    } else if (name == "network") {
        if (command.args.empty() || (command.args[0] != "on" && command.args[0] != "off"))
            throw DriveFailure(Where(command) + ": network takes on or off");
        Game(command).GetPlatform().network.reachable = command.args[0] == "on";
    } else if (name == "until") {
        Game(command);
        // Waits up to 30 simulated seconds unless the script gives a time, and asks for visibility
        // only.
        WaitFor(ParseTarget(command, 0), command.args.size() > 1 ? number(1) : 30, false, command);
    } else if (name == "expect" || name == "expect-no") {
        Game(command);
        Target target = ParseTarget(command, 0);
        // Looks once at the last frame and never waits, so a script that expects something still
        // on its way needs an until or a wait before it.
        bool visible = Find(target).has_value();
        // One test serves both commands: expect fails on a hidden target, expect-no on a visible
        // one, and the message tells which was found.
        if (visible != (name == "expect"))
            throw DriveFailure(
                fmt::format("{}: {} is {}visible", Where(command), target.Describe(), visible ? "" : "not "));
    } else if (name == "tap") {
        Game(command);
        Found found = WaitFor(ParseTarget(command, 0), 30, true, command);
        // The target was still and within reach in the frame just looked at, and no frame has run
        // since.
        Press(found.centre);
    } else if (name == "tap-at") {
        Game(command);
        // Presses the given point without looking at what is there, unlike tap.
        Press({static_cast<float>(number(0)), static_cast<float>(number(1))});
    } else if (name == "drag") {
        Game(command);
        Drag({static_cast<float>(number(0)), static_cast<float>(number(1))},
             {static_cast<float>(number(2)), static_cast<float>(number(3))});
    } else if (name == "type") {
        Game(command);
        InputEvent typed = InputEvent::Typed(command.args.empty() ? "" : command.args[0]);
        app_->Inject(typed);
        Step(1);
    } else if (name == "show") {
        if (command.args.empty()) throw DriveFailure(Where(command) + ": show needs a layout name");
        Game(command).ShowScreen(command.args[0]);
        Step(2);
    } else if (name == "message") {
        // The message box, as any part of the game opens it.
        Game(command);
        std::string text = command.args.empty() ? "" : command.args[0];
        // The text is sent from the callback, not straight after the request, because the box has
        // to be there to hear it.
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::MessagePopup, Action([text] {
                                        MessageSystem::TriggerEvent(MessageKey::Popup::ShowMessage, text);
                                    }));
        Step(2);
    } else if (name == "send") {
        // A bus message as a feature yet to come will send it: with no argument, with one flag, or with
        // one whole number (a window's part).
        Game(command);
        // Accepts digits alone, so a number with a sign is refused.
        auto whole = [](const std::string& text) {
            return !text.empty() &&
                   std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
        };
        // At most eight digits pass, up to 99999999, which keeps the conversion to int below from
        // overflowing.
        if (command.args.empty() || command.args.size() > 2 ||
            (command.args.size() == 2 && command.args[1] != "true" && command.args[1] != "false" &&
             !(whole(command.args[1]) && command.args[1].size() < 9)))
            throw DriveFailure(Where(command) + ": send takes KEY [true|false|NUMBER]");
        // The argument goes out as an int or a bool, never as text, so that it matches what a
        // listener takes.
        if (command.args.size() == 2 && whole(command.args[1]))
            MessageSystem::TriggerEvent(command.args[0], std::stoi(command.args[1]));
        else if (command.args.size() == 2)
            MessageSystem::TriggerEvent(command.args[0], command.args[1] == "true");
        else
            MessageSystem::TriggerEvent(command.args[0]);
        Step(1);
    } else if (name == "window") {
        // A window as the game opens it: its placement, then its show message with a flag, or with no
        // argument (sent both bare and with an empty callback, as windows differ in what they hear).
        Game(command);
        if (command.args.size() < 2) throw DriveFailure(Where(command) + ": window takes PLACEMENT KEY [true|false]");
        Placement placement{};
        if (!ParsePlacement(command.args[0], placement))
            throw DriveFailure(fmt::format("{}: '{}' is no placement", Where(command), command.args[0]));
        std::string key = command.args[1];
        // No flag differs from a false one: false is sent as an argument, while an unset flag
        // leads to the two sends without one.
        std::optional<bool> flag;
        if (command.args.size() > 2) flag = command.args[2] == "true";
        MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, placement, Action([key, flag] {
                                        if (flag) {
                                            MessageSystem::TriggerEvent(key, *flag);
                                            return;
                                        }
                                        MessageSystem::TriggerEvent(key);
                                        MessageSystem::TriggerEvent(key, Action());
                                    }));
        Step(2);
    } else if (name == "tutorial") {
        // A tutorial step on a node of the screen shown, as the features that teach will run one.
        Target target = ParseTarget(command, 0);
        if (target.kind != Target::Kind::Id) throw DriveFailure(Where(command) + ": tutorial takes a #id");
        // Searches the whole scene and not the draw list, so the node need not be visible.
        Node* node = Game(command).GetWorld().Root().FindById(target.value);
        if (!node) throw DriveFailure(fmt::format("{}: no node {}", Where(command), target.Describe()));
        // Over the screen, where windows are, so that its dim layer holds the screen's presses.
        Node& overlay = Layouts::Instantiate("tutorial/overlay", *app_->GetWorld().Root().FindByName("windows"));
        auto& tutorial = overlay.Add<TutorialPanel>();
        TutorialStep step;
        step.target = node;
        step.content = command.args.size() > 1 ? command.args[1] : "";
        step.addPos = {0, 140};
        step.addPosHand = {30, 20};
        step.canClose = true;
        // The step goes on over many frames, so it is hosted by the utility manager and outlives
        // this command.
        UtilityManager::Instance()->Host(tutorial.SetUp(step));
        Step(2);
    } else if (name == "how-to") {
        Node& window = Layouts::Instantiate("tutorial/how_to", *Game(command).GetWorld().Root().FindByName("windows"));
        window.Add<TutMasterPassPanel>().ShowPublic();
        Step(2);
    } else if (name == "transition") {
        // The logo iris between screens, which nothing in the game plays.
        Game(command);
        TransitionPanel* panel = TransitionPanel::instance();
        if (!panel) throw DriveFailure(Where(command) + ": the main scene has no transition panel");
        panel->DoAnimation();
        Step(2);
    } else if (name == "home-reward") {
        HomeReward(command);
    } else if (name == "fly") {
        Fly(command);
    } else if (name == "move") {
        Move(command);
    } else if (name == "solve") {
        Solve(command);
    } else if (name == "tap-screw") {
        TapScrew(command);
    } else if (name == "dismiss") {
        Game(command);
        Dismiss(command);
    } else if (name == "remote") {
        Remote(command);
    } else if (name == "service") {
        Service(command);
    } else if (name == "events") {
        Events();
    } else if (name == "monkey") {
        Game(command);
        Monkey(static_cast<int>(number(0)));
    } else if (name == "shot") {
        Shot(command);
    } else if (name == "screen") {
        Answer(Screen());
    } else if (name == "stats") {
        Game(command);
        Stats();
    } else {
        // Unknown names fail with or without a running game, so a misspelt command cannot pass
        // unnoticed.
        throw DriveFailure(fmt::format("line {}: unknown command '{}'", command.line, name));
    }
    // The game may have ended its own run during the command. Dropping it here lets the next
    // command find it stopped, and start work again.
    if (app_ && !app_->Running()) app_.reset();
}

}  // namespace cv::drive
