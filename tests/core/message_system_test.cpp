/*
 * Pins down the rules of the message bus: who hears a send, in what order, and what happens when
 * the list changes or a listener fails. Small listener components append to a log owned by the
 * test, so the order of entries shows the order of delivery. Listeners are registered by key,
 * owner and method, and the parameter types of a send must match those of the method. The
 * registrations last no longer than the world they were made in.
 */
#include <gtest/gtest.h>

#include "core/bus/message_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace cv {
namespace {

// Gives the type-matching test an argument that is not an int, though it is stored as one.
enum class Colour { Red, Blue };

// A component that writes what it hears into a shared log.
struct Ear : Component {
    // Borrowed, not owned: the log must outlive the component, so tests declare it before the
    // world.
    std::vector<std::string>* log;
    std::string name;
    Ear(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void Heard() { log->push_back(name); }
    void HeardInt(int value) { log->push_back(name + ":" + std::to_string(value)); }
    void HeardBool(bool value) { log->push_back(name + (value ? ":true" : ":false")); }
    void HeardColour(Colour) { log->push_back(name + ":colour"); }
    // The parameters are taken by value as exactly these types, so a sender must pass a
    // std::string and an Action, not a literal or a bare lambda. Calling done proves that a
    // callback travels through the bus intact.
    void HeardThree(int a, std::string b, Action done) {
        log->push_back(name + ":" + std::to_string(a) + b);
        done();
    }
    void Throws() { throw std::runtime_error(name + " failed"); }
};

// Members are destroyed in reverse order, so the world and its listeners go before the log they
// write to.
struct Bus : ::testing::Test {
    std::vector<std::string> log;
    World world;
    Ear& Make(const std::string& name) { return world.Root().AddChild(name).Add<Ear>(&log, name); }
};

// Registering twice is not merged: the listener is called once per registration, at each place in
// the list. Removing takes off a single registration, so a, b, a becomes a, b.
TEST_F(Bus, DeliversInRegistrationOrderAndTwiceToATwiceRegisteredListener) {
    Ear& a = Make("a");
    Ear& b = Make("b");
    MessageSystem::StartListening("Key.Point.Act", &a, &Ear::Heard);
    MessageSystem::StartListening("Key.Point.Act", &b, &Ear::Heard);
    MessageSystem::StartListening("Key.Point.Act", &a, &Ear::Heard);
    MessageSystem::TriggerEvent("Key.Point.Act");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    log.clear();
    MessageSystem::StopListening("Key.Point.Act", &a, &Ear::Heard);  // the later one goes
    MessageSystem::TriggerEvent("Key.Point.Act");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

// The remover is registered first, so it changes the list while the send is under way. The send
// works from the list as it stood at its start, and the change shows from the next send on.
TEST_F(Bus, ASendUsesTheListAsItWasWhenItBegan) {
    struct Remover : Component {
        Ear* other = nullptr;
        Ear* added = nullptr;
        void Act() {
            MessageSystem::StopListening("K", other, &Ear::Heard);
            MessageSystem::StartListening("K", added, &Ear::Heard);
        }
    };
    auto& remover = world.Root().AddChild("r").Add<Remover>();
    Ear& removed = Make("removed");
    Ear& added = Make("added");
    remover.other = &removed;
    remover.added = &added;
    MessageSystem::StartListening("K", &remover, &Remover::Act);
    MessageSystem::StartListening("K", &removed, &Ear::Heard);
    MessageSystem::TriggerEvent("K");
    EXPECT_EQ(log, std::vector<std::string>{"removed"});  // still called in that send; the new one is not
    log.clear();
    // Taken out so that the second send shows the list the first one left, without altering it
    // again.
    MessageSystem::StopListening("K", &remover, &Remover::Act);
    MessageSystem::TriggerEvent("K");
    EXPECT_EQ(log, std::vector<std::string>{"added"});
}

// Listener a has already been called when b throws, and c is not reached. The sender gets the
// exception, and nothing undoes the deliveries made before it.
TEST_F(Bus, AListenersErrorEndsTheSendAndReachesTheSender) {
    Ear& a = Make("a");
    Ear& b = Make("b");
    Ear& c = Make("c");
    MessageSystem::StartListening("K", &a, &Ear::Heard);
    MessageSystem::StartListening("K", &b, &Ear::Throws);
    MessageSystem::StartListening("K", &c, &Ear::Heard);
    EXPECT_THROW(MessageSystem::TriggerEvent("K"), std::runtime_error);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

// A send whose types do not match is dropped without an error, so a wrong argument type shows up
// as silence. Among listeners with one parameter, a key holds a single type at a time, and the
// latest registration decides it.
TEST_F(Bus, ParameterTypesMustMatchExactly) {
    Ear& a = Make("a");
    Ear& b = Make("b");
    MessageSystem::StartListening("K", &a, &Ear::HeardInt);
    MessageSystem::TriggerEvent("K", Colour::Red);  // an enumeration is not its integer
    MessageSystem::TriggerEvent("K", 2.0f);
    EXPECT_TRUE(log.empty());
    // A (bool) listener replaces the (int) ones; an (int) send then reaches nobody.
    MessageSystem::StartListening("K", &b, &Ear::HeardBool);
    MessageSystem::TriggerEvent("K", 5);
    MessageSystem::TriggerEvent("K", true);
    EXPECT_EQ(log, std::vector<std::string>{"b:true"});
    // Removing an (int) listener from the (bool) entry empties it.
    MessageSystem::StopListening("K", &a, &Ear::HeardInt);
    MessageSystem::TriggerEvent("K", true);
    // The send of true found nobody: b lost its registration through a call that named a.
    EXPECT_EQ(log.size(), 1u);
}

// The same key can serve listeners with no parameter and with one, since they are kept apart by
// the number of parameters. Registering b therefore does not replace a, as a different type with
// the same number would.
TEST_F(Bus, TheTablesOfEachArityNeverMeet) {
    Ear& a = Make("a");
    Ear& b = Make("b");
    MessageSystem::StartListening("Popup.ShowMoveLives", &a, &Ear::Heard);
    MessageSystem::StartListening("Popup.ShowMoveLives", &b, &Ear::HeardBool);
    MessageSystem::TriggerEvent("Popup.ShowMoveLives");
    MessageSystem::TriggerEvent("Popup.ShowMoveLives", false);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b:false"}));
}

TEST_F(Bus, ThreeArgumentsWithACallbackAndDeadOwnersSkipped) {
    Ear& a = Make("a");
    bool done = false;
    MessageSystem::StartListening("K", &a, &Ear::HeardThree);
    // Both arguments are wrapped explicitly, because the bus matches the types as passed and does
    // not convert them.
    MessageSystem::TriggerEvent("K", 7, std::string("x"), Action([&] { done = true; }));
    EXPECT_EQ(log, std::vector<std::string>{"a:7x"});
    EXPECT_TRUE(done);
    // The component is gone after the step, yet nobody called StopListening. The bus skips the
    // dead owner, so the log keeps its one entry.
    a.GetNode().Destroy();
    world.Step(0.016);
    MessageSystem::TriggerEvent("K", 7, std::string("x"), Action([] {}));
    EXPECT_EQ(log.size(), 1u);
}

// A window whose show message carries its content, beside the base's Show() of no parameter.
struct ShowsPack : Ear {
    using Ear::Ear;
    void Show() { log->push_back(name + ":bare"); }
    void Show(int pack) { log->push_back(name + ":pack" + std::to_string(pack)); }
};
// The counterpart with a single Show of its own, which hides nothing and needs no cast.
struct ShowsOnce : Ear {
    using Ear::Ear;
    void Show(int pack) { log->push_back(name + ":pack" + std::to_string(pack)); }
};
// Turns whether the call compiles into a true or false value. The owner type has to be a template
// parameter: a failed substitution then gives false instead of stopping the build.
template <class O>
concept ListensWithShow = requires(O* owner) { MessageSystem::StartListening("K", owner, &O::Show); };

// An overloaded name used to bind quietly to the overload of no parameter, so the window never heard
// its pack; now it does not compile, and a cast names the overload meant.
static_assert(!ListensWithShow<ShowsPack>);
// Guards the check above: if the concept were false for some other reason, this line would fail
// too.
static_assert(ListensWithShow<ShowsOnce>);

// The cast picks the overload that takes a pack. Heard is declared in Ear, but the bus accepts it
// with a derived owner and calls it on the window.
TEST_F(Bus, AnOverloadIsBoundOnlyByNameAndABaseMethodListensForItsOwner) {
    auto& window = world.Root().AddChild("w").Add<ShowsPack>(&log, "w");
    MessageSystem::StartListening("Popup.ShowPack", &window, static_cast<void (ShowsPack::*)(int)>(&ShowsPack::Show));
    MessageSystem::StartListening("Popup.Show", &window, &Ear::Heard);
    MessageSystem::TriggerEvent("Popup.ShowPack", 4);
    MessageSystem::TriggerEvent("Popup.Show");
    EXPECT_EQ(log, (std::vector<std::string>{"w:pack4", "w"}));
    // Removal needs the same cast as registration, as it is the method that tells which listener
    // to drop.
    MessageSystem::StopListening("Popup.ShowPack", &window, static_cast<void (ShowsPack::*)(int)>(&ShowsPack::Show));
    MessageSystem::StopListening("Popup.Show", &window, &Ear::Heard);
    MessageSystem::TriggerEvent("Popup.ShowPack", 4);
    MessageSystem::TriggerEvent("Popup.Show");
    EXPECT_EQ(log.size(), 2u);
}

// Uses no fixture because it has to end one world and begin another inside the test. The log sits
// outside the inner block so that it outlives the first world's listener.
TEST(BusRuns, EachRunStartsWithNoListeners) {
    std::vector<std::string> log;
    {
        World world;
        auto& ear = world.Root().AddChild().Add<Ear>(&log, "a");
        MessageSystem::StartListening("K", &ear, &Ear::Heard);
        EXPECT_EQ(MessageSystem::ListenerCount(), 1u);
    }
    World again;
    EXPECT_EQ(MessageSystem::ListenerCount(), 0u);
    MessageSystem::TriggerEvent("K");
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace cv
