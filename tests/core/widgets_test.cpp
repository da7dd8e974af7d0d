/*
 * Exercises badges, countdown labels, reward icons and progress bars as components on live nodes.
 * Badges hear the global MessageSystem, countdown labels read a simulated clock that the fixture
 * installs, and icons look up their sprites in a ManageSpriteGift catalogue built for the test.
 * Some results appear inside the call and others a frame later, and the checks before and after
 * world.Step pin down which. The last case reads the shipped reward table and compares it with the
 * list of stock art.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/bus/message_system.h"
#include "core/widgets/badge.h"
#include "core/widgets/countdown_labels.h"
#include "core/widgets/reward_icons.h"
#include "core/widgets/widget_clock.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace cv {
namespace {

using namespace std::chrono_literals;

// Lets a test change the answer of the permission check between two refreshes.
struct SwitchBadge : NotiControll {
    bool allow = true;
    bool AllowToShow() override { return allow; }
};

// Counts refreshes through the permission check, which a refresh asks once; the answer is always
// yes so the dot stays shown.
struct CountingBadge : NotiControll {
    int refreshes = 0;
    bool AllowToShow() override {
        ++refreshes;
        return true;
    }
};

TEST(Badge, RefreshesAFrameAfterActivationAndOnEveryUpdateNoti) {
    World world;
    Node& button = world.Root().AddChild("button");
    // The button stays inactive until its dot is linked, so that the activation starts with a
    // complete badge.
    button.SetActive(false);
    auto& badge = button.Add<SwitchBadge>();
    Node& dot = button.AddChild("dot");
    dot.SetActive(false);
    badge.noti = Ref<Node>(&dot);
    button.SetActive(true);
    EXPECT_FALSE(dot.ActiveSelf());  // not yet: one frame later
    world.Step(0.016);
    world.Step(0.016);
    EXPECT_TRUE(dot.ActiveSelf());
    for (int i = 0; i < 15; ++i) world.Step(0.016);
    EXPECT_GT(dot.scale.x, 1.01f);  // pulsing

    badge.allow = false;
    MessageSystem::TriggerEvent("System.UpdateNoti");
    // No step lies between the message and this check: the refresh runs inside TriggerEvent.
    EXPECT_FALSE(dot.ActiveSelf());
    float stopped = dot.scale.x;
    world.Step(0.1);
    EXPECT_EQ(dot.scale.x, stopped);  // no longer pulsing

    badge.allow = true;
    MessageSystem::TriggerEvent("System.UpdateNoti");
    EXPECT_TRUE(dot.ActiveSelf());
    // Hiding left the scale wherever the pulse had stopped, so showing the dot must reset it.
    // Otherwise the pulse would grow from a wrong base.
    EXPECT_EQ(dot.scale.x, 1.f);  // the pulse starts again from the default scale
}

TEST(Badge, WithoutADotNothingHappensAndDestructionStopsListening) {
    World world;
    // The message system is shared by the whole process, so the test compares with the count at
    // the start and does not expect zero.
    size_t before = MessageSystem::ListenerCount();
    Node& button = world.Root().AddChild("button");
    // noti is left unset on purpose: both the first refresh and the message must cope with a
    // missing dot.
    auto& badge = button.Add<EventNoti>();
    world.Step(0.016);
    world.Step(0.016);
    MessageSystem::TriggerEvent("System.UpdateNoti");
    EXPECT_EQ(MessageSystem::ListenerCount(), before + 1);
    (void)badge;
    button.Destroy();
    // Destroy is followed by a step before the count is read, which gives the node time to go away
    // and drop its listener.
    world.Step(0.016);
    EXPECT_EQ(MessageSystem::ListenerCount(), before);
}

TEST(Badge, ShownAgainItIsRegisteredOnceAndRefreshesOncePerMessage) {
    World world;
    size_t before = MessageSystem::ListenerCount();
    Node& button = world.Root().AddChild("button");
    auto& badge = button.Add<CountingBadge>();
    Node& dot = button.AddChild("dot");
    badge.noti = Ref<Node>(&dot);
    world.Step(0.016);
    // Repeated hiding and showing would pile up listeners if activation registered without
    // deactivation removing. Each message would then refresh the badge several times.
    for (int i = 0; i < 3; ++i) {
        button.SetActive(false);
        EXPECT_EQ(MessageSystem::ListenerCount(), before);  // a hidden badge does not listen
        button.SetActive(true);
        world.Step(0.016);
        world.Step(0.016);
    }
    EXPECT_EQ(MessageSystem::ListenerCount(), before + 1);
    // The activations above have refreshed the badge as well, so the counter is cleared before the
    // single message.
    badge.refreshes = 0;
    MessageSystem::TriggerEvent("System.UpdateNoti");
    EXPECT_EQ(badge.refreshes, 1);
    button.Destroy();
    world.Step(0.016);
    EXPECT_EQ(MessageSystem::ListenerCount(), before);
}

// Countdown labels take the time from this clock and not from the frame time, so a test moves
// hours with clock.Advance and then needs only one short step to redraw. UTC keeps the result
// independent of the machine's time zone.
struct LabelTest : ::testing::Test {
    World world;
    LocalTime start = *ParseLocalTime("2026-03-02T10:00:00");
    // Initialised from start, so start has to be declared above it; members are built in order of
    // declaration.
    SimulatedClock clock{start, Zone::Utc()};
    void SetUp() override { SetWidgetsClock(&clock); }
    // Makes a new node on every call, so a test keeps the returned reference.
    Text& Label() { return world.Root().AddChild("label").Add<Text>(); }
};

TEST_F(LabelTest, ClockUICountsDownEveryFrame) {
    Text& label = Label();
    auto& ui = label.GetNode().Add<ClockUI>();
    ui.timeRemain = Ref<Text>(&label);
    ui.SetUp(start + 27h);
    world.Step(0.016);
    EXPECT_EQ(label.Value(), "1d 3h");
    // Leaves exactly 59 s of the 27 h, which moves the text from days and hours to minutes and
    // seconds.
    clock.Advance(27h - 59s);
    world.Step(0.016);
    EXPECT_EQ(label.Value(), "0m 59s");
    clock.Advance(59s);
    world.Step(0.016);
    // ClockUI already counts a remaining time of exactly zero as finished.
    EXPECT_EQ(label.Value(), "Finished");
}

TEST_F(LabelTest, EventTimerHasItsColonItsOpenAndItsFinish) {
    Text& label = Label();
    auto& timer = label.GetNode().Add<EventTimerUI>();
    timer.contentTxt = Ref<Text>(&label);
    timer.SetUp(start + 2h + 5min + 30s, EventState::InEvent);
    world.Step(0.016);
    // The remaining 30 s are dropped. The colon is added by the component; TextFor itself returns
    // none, as the table further down shows.
    EXPECT_EQ(label.Value(), "2h 5m:");
    clock.Advance(2h + 5min + 30s);
    world.Step(0.016);
    // Unlike ClockUI, this timer still shows zero at the exact end and needs a negative rest
    // before it says Finished.
    EXPECT_EQ(label.Value(), "0m 0s");  // at the very end
    clock.Advance(10s);
    world.Step(0.016);
    EXPECT_EQ(label.Value(), "Finished");

    timer.SetUp(start, EventState::Ready);
    // The states without a countdown write their text inside SetUp, before any frame, and the next
    // frame must not overwrite it with a time.
    EXPECT_EQ(label.Value(), "OPEN");
    world.Step(0.016);
    EXPECT_EQ(label.Value(), "OPEN");
    timer.SetUp(start, EventState::FinishSession);
    EXPECT_EQ(label.Value(), "Finished");
    timer.SetUp(start, EventState::Standby);
    // Standby writes nothing, so a text set by someone else survives the frame.
    label.Set("kept");
    world.Step(0.016);
    EXPECT_EQ(label.Value(), "kept");
}

TEST(CountdownTexts, Table) {
    EXPECT_EQ(ClockUI::TextFor(0s), "Finished");
    // Half a second is cut to 0 s in the text but is still more than zero, so it is not yet
    // finished.
    EXPECT_EQ(ClockUI::TextFor(0.5s), "0m 0s");
    EXPECT_EQ(ClockUI::TextFor(90min), "1h 30m");
    EXPECT_EQ(EventTimerUI::TextFor(0s), "0m 0s");
    EXPECT_EQ(EventTimerUI::TextFor(-1s), "Finished");
    EXPECT_EQ(EventTimerUI::TextFor(49h), "2d 1h");
}

// Builds a small catalogue with two sprites, one wider and one narrower than the custom width of
// 100 used below. The catalogue keeps plain pointers to them, so they are members of the fixture
// and not locals of SetUp.
struct IconTest : ::testing::Test {
    World world;
    SpriteFrame wide, narrow;
    ManageSpriteGift* catalogue = nullptr;
    void SetUp() override {
        wide.size = {200, 80};
        narrow.size = {90, 80};
        catalogue = &world.Root().AddChild("icons").Add<ManageSpriteGift>();
        // The list is indexed by the value of the reward kind. Only slot 1, the coins, gets
        // sprites; skins live in a separate container.
        catalogue->subSpirtes.resize(16);
        catalogue->subSpirtes[1].sprites = {&wide, &narrow};
        catalogue->skinIcons[2] = {&narrow};
    }
};

TEST_F(IconTest, GetSpriteByKindAndIdAndNothingOutside) {
    EXPECT_EQ(ManageSpriteGift::Instance(), catalogue);
    EXPECT_EQ(catalogue->GetSprite(BrennicRewardType::Coin, 1), &narrow);
    // Coins have two sprites, so ids 0 and 1 are valid; one past the end and a negative id both
    // give null.
    EXPECT_EQ(catalogue->GetSprite(BrennicRewardType::Coin, 2), nullptr);
    EXPECT_EQ(catalogue->GetSprite(BrennicRewardType::Coin, -1), nullptr);
    EXPECT_EQ(catalogue->GetSprite(BrennicRewardType::SkinBackGround, 0), &narrow);
    EXPECT_EQ(catalogue->GetSprite(BrennicRewardType::SkinScrew, 0), nullptr);
    EXPECT_EQ(catalogue->GetSprite(BrennicRewardType::SkinAvata, 0), nullptr);
    // A value with no entry, made by a cast, must give null like the others and not index past the
    // lists.
    EXPECT_EQ(catalogue->GetSprite(static_cast<BrennicRewardType>(21), 0), nullptr);
}

TEST_F(IconTest, CustomSizeKeepsTheAspectOfWideIconsOnly) {
    Node& cell = world.Root().AddChild("cell");
    auto& gift = cell.Add<IconGift>();
    gift.icon = Ref<Image>(&cell.AddChild("icon").Add<Image>());
    gift.quantity = Ref<Text>(&cell.AddChild("quantity").Add<Text>());
    gift.isCustomSize = true;
    gift.sizeX = 100;
    gift.SetUP({BrennicRewardType::Coin, 500, 0});
    // The width of 200 is above sizeX, so it is cut to 100 and the height follows: 80 * 100 / 200
    // = 40.
    EXPECT_EQ(gift.icon->GetNode().size, (Vec2{100, 40}));
    EXPECT_EQ(gift.quantity->Value(), "x500");
    gift.SetUP({BrennicRewardType::Coin, 5, 1});
    // At 90 this sprite is already narrower than sizeX and keeps its own size; it is not stretched
    // to 100.
    EXPECT_EQ(gift.icon->GetNode().size, (Vec2{90, 80}));
    // icon2 was never set, and the call has to return without touching it.
    gift.AnimReward();  // no second image: nothing
}

TEST_F(IconTest, TheRewardPopRisesFadesAndHides) {
    Node& cell = world.Root().AddChild("cell");
    auto& gift = cell.Add<IconGift>();
    gift.icon = Ref<Image>(&cell.AddChild("icon").Add<Image>());
    Node& second = cell.AddChild("icon2");
    second.SetActive(false);
    gift.icon2 = Ref<Image>(&second.Add<Image>());
    gift.SetUP({BrennicRewardType::Coin, 1, 0});
    gift.AnimReward();
    EXPECT_TRUE(second.ActiveSelf());
    // The pop shows the same sprite as the main icon, copied over when it starts.
    EXPECT_EQ(gift.icon2->sprite, &wide);
    for (int i = 0; i < 20; ++i) world.Step(0.02);
    // After 0.4 s the image is partly faded; after 0.8 s it is hidden and has come to rest 140
    // units up, y being negative upwards.
    EXPECT_LT(gift.icon2->color.a, 0.7f);
    for (int i = 0; i < 20; ++i) world.Step(0.02);
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_NEAR(second.position.y, -140, 1e-3);
}

TEST_F(IconTest, ABoxReusesItsCellsAfterAFrame) {
    auto& box = world.Root().AddChild("box").Add<BoxContainGIft>();
    RewardGiftData five;
    for (int i = 1; i <= 5; ++i) five.reward.push_back({BrennicRewardType::Coin, i * 10, 0});
    box.SetUp(five);
    // SetUp only schedules the filling; the cells are made in the next step.
    EXPECT_TRUE(box.pool.empty());  // one frame later
    world.Step(0.016);
    ASSERT_EQ(box.pool.size(), 5u);
    RewardGiftData two{{{BrennicRewardType::UnlimitedLife, 90, 0}, {BrennicRewardType::Coin, 7, 1}}};
    box.SetUp(two, 0.5f);
    world.Step(0.016);
    // Two rewards reuse the first two cells, and the other three stay in the pool, switched off,
    // ready for a longer list.
    ASSERT_EQ(box.pool.size(), 5u);
    int active = 0;
    for (auto& cell : box.pool) active += cell->GetNode().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 2);
    EXPECT_EQ(box.pool[0]->quantiy->Value(), "1h");
    EXPECT_EQ(box.pool[1]->icon->sprite, &narrow);
    // The second argument of SetUp is the scale given to the cells.
    EXPECT_EQ(box.pool[1]->GetNode().scale, (Vec2{0.5f, 0.5f}));
}

TEST(ProgressInfor, PlainAndWrappingFills) {
    World world;
    Node& node = world.Root().AddChild("bar");
    auto& bar = node.Add<ProgressInfor>();
    bar.progress = Ref<Image>(&node.AddChild("fill").Add<Image>());
    bar.value = Ref<Text>(&node.AddChild("value").Add<Text>());
    bar.level = Ref<Text>(&node.AddChild("level").Add<Text>());
    bar.SetUp(4, 3, 10);
    EXPECT_EQ(bar.value->Value(), "3/10");
    EXPECT_EQ(bar.level->Value(), "4");
    EXPECT_FLOAT_EQ(bar.progress->fillAmount, 0.3f);

    // The bar starts at 0.8 and has to reach 1 / 4 = 0.25, which is lower. It therefore fills to
    // the top, starts again from empty and rises to 0.25, as after a level gained.
    bar.SetUpAnim(5, 1, 4, 0.8f, nullptr, 1.f);
    float highest = 0, lowestAfterTop = 1;
    bool topped = false;
    for (int i = 0; i < 70; ++i) {
        world.Step(1.0 / 60);
        float f = bar.progress->fillAmount;
        highest = std::max(highest, f);
        if (f > 0.99f) topped = true;
        // The minimum counts only once the top was reached, so a low value proves the wrap and
        // cannot come from an earlier frame.
        if (topped) lowestAfterTop = std::min(lowestAfterTop, f);
    }
    EXPECT_TRUE(topped);
    EXPECT_LT(lowestAfterTop, 0.1f);
    EXPECT_FLOAT_EQ(bar.progress->fillAmount, 0.25f);

    bool called = false;
    // This overload also takes the end fill, 0.5, and calls back when done. Twenty frames are 0.33
    // s, past the 0.2 s it lasts.
    bar.SetUpAnim(5, 2, 4, 0.25f, 0.5f, [&] { called = true; }, 0.2f);
    for (int i = 0; i < 20; ++i) world.Step(1.0 / 60);
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(bar.progress->fillAmount, 0.5f);
}

TEST(RewardIconTable, SixteenKindsOfStockIcons) {
    World world;
    std::ifstream in(ManageSpriteGift::DefaultTable());
    // Stops here with the path in the message when the table cannot be opened, before the parser
    // meets an empty stream.
    ASSERT_TRUE(in) << ManageSpriteGift::DefaultTable();
    auto table = nlohmann::json::parse(in);
    ASSERT_EQ(table["kinds"].size(), 16u);
    std::ifstream stockFile(Layouts::DataRoot().parent_path() / "art" / "stock.txt");
    std::set<std::string> stock;
    for (std::string line; std::getline(stockFile, line);) {
        std::istringstream words(line);
        std::string name;
        // The first word of a line is the sprite name. Testing the read first skips blank lines
        // and keeps name[0] from being read on an empty name; lines starting with # are comments.
        if (words >> name && name[0] != '#') stock.insert(name);
    }
    for (const auto& kind : table["kinds"])
        for (const auto& sprite : kind["sprites"]) EXPECT_TRUE(stock.count(sprite.get<std::string>())) << sprite;
    auto& catalogue = world.Root().AddChild("icons").Add<ManageSpriteGift>();
    catalogue.LoadTable(ManageSpriteGift::DefaultTable());
    EXPECT_EQ(catalogue.subSpirtes.size(), 16u);
    EXPECT_EQ(catalogue.subSpirtes[1].sprites.size(), 2u);
}

}  // namespace
}  // namespace cv
