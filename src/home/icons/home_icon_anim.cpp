/*
 * Builds the home screen's progress icons and runs them as one step of the entrance chain. Attach
 * gives each button of kFlyIcons an AddProgressIcon with a spark; OnRunAddProgressAnim sets them
 * all off and starts a timer, which hands control back to HomeUIHandle after kChainDelay. The live
 * animator and the earned amounts share one slot in the World's statics.
 */
#include "home/icons/home_icon_anim.h"

#include <string_view>
#include <utility>

#include "engine/anim/particle_emitter.h"
#include "engine/anim/particle_presets.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "home/home_ui_handle.h"
#include "home/icons/add_progress_icon.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"HomeIconAnim"};
// The icons take about 0.85 s; the chain goes on after this whatever they are doing.
constexpr float kChainDelay = 1;

// OnDestroyed clears only the reference, so the amounts outlive the screen and can be set while no
// animator exists.
struct IconAnimSlot {
    Ref<HomeIconAnim> instance;
    std::array<int, 2> flyAmount{};
};

IconAnimSlot& Slot() {
    return World::Current().Statics<IconAnimSlot>();
}

// The layout's fly icons and the buttons they belong to.
constexpr std::pair<std::string_view, IconHomeType> kFlyIcons[] = {
    {"fly-normal", IconHomeType::Normal},          {"fly-master-pass", IconHomeType::MasterPass},
    {"fly-golden-cup", IconHomeType::GoldenCup},   {"fly-bolt-rush", IconHomeType::BoltRush},
    {"fly-mystic-brew", IconHomeType::MysticBrew}, {"fly-pumpkin", IconHomeType::Pumpkin},
    {"fly-sky-rise", IconHomeType::SkyRise},       {"fly-race", IconHomeType::Race},
};

// A burst of sparks where the icon lands, sized for the canvas.
ParticleEmitter& AddSpark(Node& button) {
    Node& node = button.AddChild("spark");
    auto& spark = node.Add<ParticleEmitter>();
    spark.settings = particle_presets::Sparks();
    spark.settings.bursts = {{0, 18}};
    spark.settings.radius = 40;
    spark.settings.speedMin = 500;
    spark.settings.speedMax = 900;
    spark.settings.gravity = {0, 1600};
    spark.settings.sizeMin = 18;
    spark.settings.sizeMax = 28;
    // Quiet until AddProgressIcon::ShowEffect plays it on landing.
    spark.playOnStart = false;
    // With no asset store or no such sprite, nothing is added to the list and the emitter is
    // returned all the same.
    if (AssetStore* store = AssetStore::Find())
        if (const SpriteFrame* frame = store->TrySprite("kit/spark")) spark.sprites.push_back(frame);
    return spark;
}
}  // namespace

HomeIconAnim* HomeIconAnim::Instance() {
    // Asks with TryCurrent, so a call made with no world gives null, just as one made after the
    // animator has gone.
    World* world = World::TryCurrent();
    return world ? world->Statics<IconAnimSlot>().instance.TryGet() : nullptr;
}

std::array<int, 2>& HomeIconAnim::flyAmount() {
    return Slot().flyAmount;
}

void HomeIconAnim::SetAmount(int id, int amount) {
    auto& amounts = flyAmount();
    // Checked before the cast to size_t, which would turn -1 into a huge index; only 0 and 1 pass.
    if (id < 0 || id >= static_cast<int>(amounts.size())) {
        kLog.Warn("no progress slot {} (amount {})", id, amount);
        return;
    }
    amounts[static_cast<size_t>(id)] = amount;
}

HomeIconAnim& HomeIconAnim::Attach(Node& screen) {
    Node& icons = screen.Require("fly-icons");
    auto& anim = icons.Add<HomeIconAnim>();
    for (const auto& [id, type] : kFlyIcons) {
        // The layout must hold a node for each id of kFlyIcons, with a "fly-icon" inside it.
        Node& button = icons.Require(id);
        auto& fly = button.Add<AddProgressIcon>();
        fly.iconHomeType = type;
        fly.icon = &button.Require("fly-icon");
        // The icon rests hidden where its flight starts.
        fly.offsetIcon = fly.icon->position;
        fly.particle = &AddSpark(button);
        anim.flyIcons.push_back(&fly);
    }
    return anim;
}

void HomeIconAnim::OnCreated() {
    Slot().instance = Ref<HomeIconAnim>(this);
}

void HomeIconAnim::OnDestroyed() {
    auto& slot = Slot();
    // Clears only its own entry: if a newer animator has already registered, its reference stays.
    if (slot.instance == this) slot.instance.Reset();
}

void HomeIconAnim::OnRunAddProgressAnim() {
    for (AddProgressIcon* icon : flyIcons)
        if (icon) icon->RunAnimation();
    // One timer serves the whole set and is not tied to the flights, so the chain goes on even
    // when every icon refuses to fly.
    Start(NextPopupLater(Ref<HomeIconAnim>(this)));
}

Routine HomeIconAnim::NextPopupLater(Ref<HomeIconAnim> self) {
    co_await Seconds(kChainDelay);
    // The animator may go during the wait; the Ref then gives null and the chain is not moved on
    // from here.
    if (HomeIconAnim* anim = self.TryGet()) anim->ShowNextPopup();
}

void HomeIconAnim::ShowNextPopup() {
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetNextHomeViewPopup();
}

}  // namespace cv
