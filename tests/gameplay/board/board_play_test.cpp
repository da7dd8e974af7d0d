/*
 * Plays the board by taps and checks selection, moves, locked holes, screw removal, the guiding
 * glows and the event counts. PlayFixture lays a bar on two screws, sends completion and undo
 * calls to a counting Flow, and gives short names to the bar, the screws and their pins. A move
 * takes two taps, one on a screw and one on a hole, and then needs steps to land; until it has
 * landed, links.isCanClick is false and taps are ignored. The replay and view tests compare whole
 * runs bit for bit.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "board_fixture.h"
#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/booster_type.h"

namespace cv::test {
namespace {

// Fills two of the board's links at once. As an undo it just counts snapshots and restores
// nothing, so a test that really undoes has to link the stage's own undo, as Replay does.
struct Flow : StageFlow, BoardUndo {
    void LevelCompleted() override { ++completed; }
    void SaveCurrentState() override { ++snapshots; }
    int completed = 0, snapshots = 0;
};

// An I5 bar on two screws, with free board holes above it.
struct PlayFixture : BoardFixture {
    Flow flow;
    // The base class is built before this member, so the world already exists when its links are
    // looked up.
    BoardLinks& links = BoardLinks::Of(world);

    explicit PlayFixture(std::vector<HoleData> holes = {HoleAt({-1, 4}, HoleType::Shallow, PhysicalLayer::Layer_0),
                                                        HoleAt({1, 4}, HoleType::Shallow, PhysicalLayer::Layer_0)}) {
        links.flow = &flow;
        links.undo = &flow;
        LevelData layout;
        layout.shapeDatas = {Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0})};
        layout.screwDatas = {ScrewAt({-2, 0}), ScrewAt({2, 0})};
        layout.holeDatas = std::move(holes);
        level->SetLevelData(layout);
        stage.holder->Initialize();
        // Half a second of steps, so that the bar already hangs on its screws at the first tap.
        Run(0.5f);
    }
    void Tap(Vec2 at) { stage.input->Press(at); }
    Screw& ScrewNo(int i) { return *level->screws[static_cast<size_t>(i)]; }
    Shape& Bar() { return *level->shapes[0]; }
    // The node of the screw's collider. It hangs under the screw at rest and under the board
    // during a travel, so its parent tells the two states apart.
    Node& Pin(Screw& screw) { return screw.circleCollider2D->GetNode(); }
};

TEST(BoardPlay, ATapPicksAScrewUpAndASecondPutsItDown) {
    PlayFixture board;
    Screw& left = board.ScrewNo(0);
    Screw& right = board.ScrewNo(1);
    // This is 0.2 beside and 0.25 above the screw at (-2, 0), about 0.32 away: a tap need not be
    // exact.
    board.Tap({-1.8f, 0.25f});  // near enough to the hole the screw sits in
    EXPECT_TRUE(left.IsSelecting());
    EXPECT_EQ(board.stage.holder->SelectingScrew, &left);
    EXPECT_EQ(left.display->sortingOrder, 101) << "lifted above every plate at once";
    board.Tap({2, 0});
    EXPECT_TRUE(right.IsSelecting());
    EXPECT_FALSE(left.IsSelecting()) << "one tap switches the selection";
    EXPECT_EQ(left.display->sortingOrder, 101) << "still above the plates while it lands";
    board.Run(0.5f);
    EXPECT_EQ(left.display->sortingOrder, 100);
    // A tap on the place of the held screw itself puts it down without a move.
    board.Tap({2, 0});
    EXPECT_FALSE(right.IsSelecting());
    EXPECT_FALSE(board.stage.holder->SelectingScrew);
    board.Tap({0, -3});  // nothing within reach
    EXPECT_FALSE(board.stage.holder->SelectingScrew);
}

TEST(BoardPlay, AMovedScrewsPinArrivesAtOnceAndThePlateFallsWhenItsLastScrewGoes) {
    PlayFixture board;
    Screw& right = board.ScrewNo(1);
    board.Tap({2, 0});
    board.Tap({1, 4});
    EXPECT_EQ(board.flow.snapshots, 1) << "a snapshot before anything moves";
    EXPECT_TRUE(right.Travelling());
    EXPECT_FALSE(board.links.isCanClick);
    // The pin's own origin taken to board space, which gives its place whichever node is its
    // parent at the moment.
    Vec2 pin = BoardSpaceOf(board.Pin(right)).Apply({});
    EXPECT_NEAR((pin - Vec2{1, 4}).Length(), 0, 1e-4f) << "the pin is in the hole before the screw's picture";
    board.Tap({-2, 0});
    EXPECT_FALSE(board.ScrewNo(0).IsSelecting()) << "no taps while a screw travels";
    // A travel lasts 0.15 s, which is 9 steps; these 15 steps leave it landed.
    board.Run(0.25f);
    EXPECT_FALSE(right.Travelling());
    EXPECT_TRUE(board.links.isCanClick);
    EXPECT_TRUE(right.isMoved);
    EXPECT_FALSE(right.IsSelecting()) << "it lands put down";
    EXPECT_NEAR((right.XYPosition() - Vec2{1, 4}).Length(), 0, 1e-4f);
    EXPECT_EQ(board.Pin(right).Parent(), &right.GetNode());
    board.Run(2);
    // The bar swings down from its other screw.
    Vec2 middle = board.Bar().body->PhysicsBody()->CurrentPose().position;
    // At rest the middle would hang 2 units below the screw at (-2, 0). The limit of -1.5 leaves
    // room for a bar that is still swinging.
    EXPECT_LT(middle.y, -1.5f);
    EXPECT_TRUE(board.Bar().GetNode().ActiveSelf());

    // This move takes the bar's last screw. The bar is the one plate of the level, so its leaving
    // the board also completes the level.
    board.Tap({-2, 0});
    board.Tap({-1, 4});
    board.Run(3);
    EXPECT_FALSE(board.Bar().GetNode().ActiveSelf()) << "fell out of the board";
    EXPECT_EQ(board.flow.completed, 1);
}

TEST(BoardPlay, ACoveredHoleRefusesTheScrewAndAHoleCutThroughThePlateTakesIt) {
    // The first hole lies in the board behind the middle of the bar, which covers it. The second
    // is on the bar's own layer and goes through the bar as well, so a screw can enter it there.
    PlayFixture board({HoleAt({0, 0}, HoleType::Shallow, PhysicalLayer::Layer_0),
                       HoleAt({1, 0}, HoleType::Depth, PhysicalLayer::Layer_1)});
    Screw& left = board.ScrewNo(0);
    board.Tap({-2, 0});
    board.Tap({0, 0});
    EXPECT_FALSE(left.Travelling());
    EXPECT_FALSE(left.IsSelecting()) << "the refused screw is put back down";
    // A refused move must not leave a snapshot, or the next undo would go back to a state in which
    // nothing had changed.
    EXPECT_EQ(board.flow.snapshots, 0);
    // The refusal put the screw down, so it has to be picked up again before the second try.
    board.Tap({-2, 0});
    board.Tap({1, 0});
    EXPECT_TRUE(left.Travelling());
    board.Run(0.3f);
    EXPECT_NEAR((left.XYPosition() - Vec2{1, 0}).Length(), 0, 1e-4f);
    EXPECT_TRUE(board.Bar().GetNode().ActiveSelf());
}

TEST(BoardPlay, AScrewKnockedOffTheBoardWhileHeldDoesNotTravel) {
    PlayFixture board;
    Screw& left = board.ScrewNo(0);
    board.Tap({-2, 0});
    ASSERT_EQ(board.stage.holder->SelectingScrew, &left);
    left.GetNode().SetActive(false);  // as a bomb does
    // The holder still points at the screw when this tap arrives. It has to let go of it without a
    // snapshot, a travel or a block on later taps.
    board.Tap({-1, 4});
    EXPECT_FALSE(left.Travelling());
    EXPECT_EQ(board.flow.snapshots, 0);
    EXPECT_TRUE(board.links.isCanClick);
    EXPECT_EQ(board.Pin(left).Parent(), &left.GetNode()) << "its pin holds nothing on the board";
    EXPECT_FALSE(board.stage.holder->SelectingScrew);
}

TEST(BoardPlay, ALoadDuringATravelPutsThePinBackAndAllowsTaps) {
    PlayFixture board;
    Screw& right = board.ScrewNo(1);
    board.Tap({2, 0});
    board.Tap({1, 4});
    ASSERT_FALSE(board.links.isCanClick);
    board.stage.holder->CancelTravels();
    EXPECT_TRUE(board.links.isCanClick);
    EXPECT_FALSE(right.Travelling());
    EXPECT_EQ(board.Pin(right).Parent(), &right.GetNode());
    board.Run(0.3f);
    EXPECT_FALSE(right.isMoved) << "the cut travel never lands";
    board.level->CleanLevel();
    // These steps come after the pieces are gone, so anything left over from the cancelled travel
    // would get its chance to run here.
    board.Run(0.1f);
    EXPECT_TRUE(board.level->allScrew.empty());
}

struct Bus : Object {
    // Keeps the callback instead of calling it, so the test decides when the purchase goes through
    // and can look at the board before that.
    void OnBuy(BoosterType type, Action paid) {
        asked = type;
        pay = std::move(paid);
    }
    void OnUse() { ++used; }
    BoosterType asked = BoosterType::None;
    Action pay;
    int used = 0;
};

TEST(BoardPlay, AnAdLockedHoleOpensOnceBoughtAndTheUnscrewModeTakesScrewsAway) {
    PlayFixture board({HoleAt({0, 4}, HoleType::Shallow, PhysicalLayer::Layer_0, true)});
    Bus bus;
    MessageSystem::StartListening(MessageKey::Popup::ShowBuyBooster, &bus, &Bus::OnBuy);
    MessageSystem::StartListening(MessageKey::Booster::UseBooster, &bus, &Bus::OnUse);
    Screw& right = board.ScrewNo(1);
    Hole* locked = board.stage.input->HoleAt({0, 4});
    ASSERT_NE(locked, nullptr);
    // Counts the active children of the hole by their node name, so renaming the badge node would
    // turn the count to 0.
    auto badges = [locked] {
        int count = 0;
        for (const auto& child : locked->GetNode().Children())
            if (child->name == "Effect" && child->ActiveSelf()) ++count;
        return count;
    };
    EXPECT_EQ(badges(), 1) << "one badge on an ad-locked hole";
    board.Tap({2, 0});
    board.Tap({0, 4});
    EXPECT_EQ(bus.asked, BoosterType::MoreHole);
    EXPECT_FALSE(right.Travelling()) << "not before it is paid for";
    ASSERT_TRUE(bus.pay);
    // Paying opens the hole and also sends off the screw that was held when it was tapped: no
    // further tap is needed.
    bus.pay();
    EXPECT_EQ(badges(), 0) << "bought: no badge left";
    EXPECT_TRUE(right.Travelling());
    EXPECT_FALSE(board.stage.holder->SelectingScrew) << "it arrives put down";
    board.Run(0.3f);
    EXPECT_NEAR((right.XYPosition() - Vec2{0, 4}).Length(), 0, 1e-4f);

    // In this mode a tap takes a screw off the board instead of picking it up. The right screw has
    // already gone to (0, 4), so the bar hangs on the left one alone and falls once it is removed.
    board.stage.holder->IsRemovingScrew = true;
    board.Tap({-2, 0});
    EXPECT_EQ(bus.used, 1);
    EXPECT_FALSE(board.ScrewNo(0).GetNode().ActiveSelf());
    board.Run(3);
    EXPECT_FALSE(board.Bar().GetNode().ActiveSelf()) << "the removal woke the bar, which fell";
    MessageSystem::StopListening(MessageKey::Popup::ShowBuyBooster, &bus, &Bus::OnBuy);
    MessageSystem::StopListening(MessageKey::Booster::UseBooster, &bus, &Bus::OnUse);
}

// Plays a fixed script of taps with one undo in it, and returns the bar's pose right after each
// tap and once more at the end.
std::vector<float> Replay() {
    PlayFixture board;
    // Replaces the counting Flow, which could not bring anything back.
    board.links.undo = board.stage.undo;
    // The last move is undone while the bar falls, and made again.
    const std::pair<int, Vec2> taps[] = {{10, {2, 0}},  {12, {1, 4}},  {70, {-2, 0}},
                                         {75, {-1, 4}}, {98, {-2, 0}}, {99, {-1, 4}}};
    // Three numbers for each of the six taps and three for the end, 21 in all.
    std::vector<float> out;
    int frame = 0;
    for (auto [at, point] : taps) {
        // The frame number runs on from tap to tap, so the script counts from the start: the taps
        // at 10 and 12 are two steps apart, not twelve.
        for (; frame < at; ++frame) {
            board.world.Step(kStep);
            // Frame 90 lies between the taps at 75 and 98, so this takes back the left screw's
            // move to (-1, 4), and the last two taps make it again.
            if (frame == 90) board.stage.undo->Undo();
        }
        board.Tap(point);
        Pose pose = board.Bar().body->PhysicsBody()->CurrentPose();
        out.insert(out.end(), {pose.position.x, pose.position.y, pose.angle});
    }
    board.Run(0.4f);
    Pose pose = board.Bar().body->PhysicsBody()->CurrentPose();
    out.insert(out.end(), {pose.position.x, pose.position.y, pose.angle});
    return out;
}

TEST(BoardPlay, TheSameTapsAtTheSameFramesGiveTheSameBoard) {
    std::vector<float> first = Replay();
    std::vector<float> second = Replay();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(float)));
}

}  // namespace
}  // namespace cv::test

namespace cv::test {
namespace {

TEST(BoardPlay, TheGuidingGlowsShowTheNextStepOnTheFirstLevels) {
    struct Case {
        int tutType, currentLevel;
        bool glows;
    };
    // The glows need both tutorial type 1 and an early level. The second case fails on the level
    // and the third on the type.
    for (Case c : {Case{1, 1, true}, Case{1, 4, false}, Case{0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "tutorial " << c.tutType << " level " << c.currentLevel);
        BoardFixture board;
        // Both values are set before the holder is initialized, so that the stage already starts
        // with them.
        board.stage.holder->tutType = c.tutType;
        board.stage.holder->currentLevel = c.currentLevel;
        LevelData layout;
        layout.shapeDatas = {Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0, 0})};
        layout.screwDatas = {ScrewAt({-2, 0}), ScrewAt({2, 0})};
        layout.holeDatas = {HoleAt({0, 4}, HoleType::Shallow, PhysicalLayer::Layer_0)};
        board.level->SetLevelData(layout);
        board.stage.holder->Initialize();
        Screw& left = *board.level->screws[0];
        Hole* free = board.stage.input->HoleAt({0, 4});
        ASSERT_NE(free, nullptr);
        board.Run(0.4f);
        EXPECT_EQ(left.EnableGlow(), c.glows) << "the screws glow once the stage starts";
        EXPECT_FALSE(free->glow->GetNode().ActiveSelf());
        // Holding a screw passes the glow from the screws to the free hole. After the landing it
        // returns to the screw that has not moved yet, as the last check shows.
        board.stage.input->Press({-2, 0});
        EXPECT_FALSE(left.EnableGlow()) << "not while one is picked up";
        EXPECT_EQ(free->glow->GetNode().ActiveSelf(), c.glows) << "the free hole does";
        board.stage.input->Press({0, 4});
        board.Run(0.6f);
        EXPECT_FALSE(free->glow->GetNode().ActiveSelf()) << "it holds a screw now";
        EXPECT_FALSE(left.EnableGlow()) << "a moved screw no longer glows";
        EXPECT_EQ(board.level->screws[1]->EnableGlow(), c.glows);
    }
}

}  // namespace
}  // namespace cv::test

namespace cv::test {
namespace {

// Adds up the counts it is given, not the calls, so the sum stays right if several screws are
// reported at once. The running flag lets one test cover the board with and without the event.
struct Quest : ScrewQuest {
    void UpdatePin(int count) override { pins += count; }
    bool IsRunning() const override { return running; }
    void Collect(Vec2) override { ++collected; }
    bool running = false;
    int pins = 0, collected = 0;
};

TEST(BoardPlay, RemovedAndRemainingScrewsAreCountedForTheScrewEvent) {
    for (bool running : {false, true}) {
        SCOPED_TRACE(running ? "the event runs" : "no event");
        PlayFixture board;
        Quest quest;
        quest.running = running;
        board.links.screwQuest = &quest;
        board.stage.holder->IsRemovingScrew = true;
        board.Tap({-2, 0});
        EXPECT_EQ(quest.pins, 1) << "counted in every case";
        EXPECT_FALSE(board.ScrewNo(0).GetNode().ActiveSelf()) << "removed either way";
        board.level->ShowAllScrewCollectInLevel();
        // With the event running, one is for the screw taken by the tap and one for the screw
        // still on the board, which then disappears as well. Without it nothing is collected and
        // that screw stays.
        EXPECT_EQ(quest.collected, running ? 2 : 0);
        EXPECT_EQ(board.ScrewNo(1).GetNode().ActiveSelf(), !running);
    }
}

// One move on a bar hung on two screws, with the board's view placed on the canvas as a screen shape
// places it: the screws' board positions and the bar's pose after the move.
std::vector<float> PlayWithTheViewAt(Vec2 viewAt, Vec2 viewScale) {
    World world;
    RigLibrary::Of(world).SetFolder(CINDERVALE_SOURCE_DATA);
    BoardCatalogues catalogues = BoardCatalogues::Load(std::string(CINDERVALE_SOURCE_DATA) + "/board");
    Node& view = world.Root().AddChild("View");
    // The view is placed before the stage is built under it, so a board position that picked up
    // anything from the canvas during building would show in the result too.
    view.position = viewAt;
    view.scale = viewScale;
    BoardStage stage = BoardStage::Create(view);
    stage.level->catalogues = &catalogues;
    LevelData layout;
    layout.shapeDatas = {Plate(ShapeType::I5, PhysicalLayer::Layer_1, {0.8f, -4.7f}, 7)};
    // Numbers such as -1.2 and -4.7 have no exact binary form, so a detour through other
    // coordinates would be likely to change their last bits.
    layout.screwDatas = {ScrewAt({-1.2f, -4.7f}), ScrewAt({2.8f, -4.7f})};
    layout.holeDatas = {HoleAt({1.45f, 0.6f}, HoleType::Shallow, PhysicalLayer::Layer_0)};
    stage.level->SetLevelData(layout);
    stage.holder->Initialize();
    auto run = [&world](int frames) {
        for (; frames > 0; --frames) world.Step(kStep);
    };
    // Half a second at rest, 20 steps with the right screw held, then two seconds in which it
    // lands and the bar swings from the left one.
    run(30);
    stage.input->Press({2.8f, -4.7f});
    run(20);
    stage.input->Press({1.45f, 0.6f});
    run(120);
    std::vector<float> out;
    // Two numbers a screw, in the order of the layout, then three for the bar: indices 0 and 1 are
    // the screw that stays, 2 and 3 the one that moves.
    for (const Ref<Screw>& screw : stage.level->screws)
        out.insert(out.end(), {screw->XYPosition().x, screw->XYPosition().y});
    Pose pose = stage.level->shapes[0]->body->PhysicsBody()->CurrentPose();
    out.insert(out.end(), {pose.position.x, pose.position.y, pose.angle});
    return out;
}

// Board positions once went through the canvas and back: on a real screen they came out a few bits
// off, the holes and pins with them, and a stored solution that won in the level check lost in the game.
TEST(BoardPlay, TheBoardPlaysTheSameWhereverTheScreenPutsItsView) {
    std::vector<float> bare = PlayWithTheViewAt({0, 0}, {1, 1});
    // Compared exactly, since this screw never moves. The moved screw is allowed a small
    // tolerance.
    EXPECT_EQ(bare[0], -1.2f) << "a screw reads its place on the board as the layout gives it";
    EXPECT_EQ(bare[1], -4.7f);
    EXPECT_NEAR(bare[2], 1.45f, 1e-5f) << "the moved screw sits in its hole";
    EXPECT_NEAR(bare[3], 0.6f, 1e-5f);
    // Near 540 neighbouring floats lie about 0.00006 apart, near 1.2 about 0.0000001. A board
    // position added to the view's and taken back would therefore lose bits, and the byte
    // comparison would notice. The second view is halved in scale as well as moved.
    for (auto [at, scale] : {std::pair<Vec2, Vec2>{{540.37f, 1017.9f}, {1, 1}}, {{270.5f, 433.3f}, {0.5f, 0.5f}}}) {
        std::vector<float> placed = PlayWithTheViewAt(at, scale);
        ASSERT_EQ(bare.size(), placed.size());
        EXPECT_EQ(0, std::memcmp(bare.data(), placed.data(), bare.size() * sizeof(float))) << at.x << ", " << at.y;
    }
}

}  // namespace
}  // namespace cv::test
