/*
 * Flies reward icons from a start point to the place of their kind on screen. ShowEffect hands an
 * Effect routine to UtilityManager; Effect takes icons from the pool one after another and starts
 * a Flight for each, which scatters the icon, glides it to its target, gives it back and pulses
 * the target through Punch. An IconLease in each flight returns the icon to the pool. Timings,
 * eases, sprites and the icon layout come from a settings file read at creation, over defaults
 * that stand when the file fails.
 */
#include "rewards/reward_effect_manager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <fstream>
#include <stdexcept>

#include "core/prefs/device.h"
#include "core/util/utility_manager.h"
#include "engine/anim/tween.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "rewards/currency_manager.h"

namespace cv {
namespace {

constexpr LogTag kLog{"fly"};
constexpr float kPunchScale = 1.5f;
// The time of one half: 0.15 s up to 1.5 and 0.15 s back to 1.
constexpr float kPunchHalf = 0.15f;

struct EffectStatics {
    Ref<RewardEffectManager> instance;
};

// Turns a kind into an array slot. kFlyKinds itself means "no slot", so callers must test the
// result against it before indexing.
size_t Index(RewardType type) {
    int i = static_cast<int>(type);
    return i >= 0 && static_cast<size_t>(i) < kFlyKinds ? static_cast<size_t>(i) : kFlyKinds;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Moves a node in canvas space, each axis with its own ease.
Routine Glide(Ref<Node> node, Vec2 from, Vec2 to, float duration, Ease easeX, Ease easeY) {
    float elapsed = 0;
    while (Node* moving = node.TryGet()) {
        // A zero duration gives t = 1 on the first pass: the node is put at its end with no frame
        // waited. Otherwise the clamp makes the last step exact: with 0.5 s and frames of 0.2 s, t
        // runs 0, 0.4, 0.8, 1.
        float t = duration > 0 ? std::min(1.f, elapsed / duration) : 1.f;
        moving->SetWorldPosition({Lerp(from.x, to.x, Evaluate(easeX, t)), Lerp(from.y, to.y, Evaluate(easeY, t))});
        // Tested after the move, so the end position is set before the loop leaves.
        if (t >= 1) break;
        co_await NextFrame();
        elapsed += World::Current().time.deltaTime;
    }
}

}  // namespace

// An icon out of the pool for one flight: it goes back however the flight ends, landed or stopped by a
// scene change, so no icon is left frozen on screen.
struct IconLease {
    Ref<RewardEffectManager> manager;
    Ref<ConfigRewardIcon> icon;

    // May be called twice: Flight returns the icon on landing and the destructor calls again. The
    // Reset makes the second call do nothing; without it one icon would enter the pool twice and
    // two flights could share it.
    void Return() {
        RewardEffectManager* owner = manager.TryGet();
        ConfigRewardIcon* flying = icon.TryGet();
        if (owner && flying) owner->ReturnIcon(*flying);
        icon.Reset();
    }
    ~IconLease() { Return(); }
};

void ConfigRewardIcon::OnCreated() {
    if (!image) image = Ref<Image>(GetNode().Get<Image>());
}

void ConfigRewardIcon::LoadView(const SpriteFrame* sprite) {
    Image* shown = image.TryGet();
    // With no sprite for the kind, the icon keeps the picture and size it has.
    if (!shown || !sprite) return;
    shown->sprite = sprite;
    shown->SetNativeSize();
}

// Null when there is no world, or none of its managers is registered, so callers must test it.
RewardEffectManager* RewardEffectManager::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<EffectStatics>().instance.TryGet() : nullptr;
}

std::filesystem::path RewardEffectManager::DefaultSettings() {
    return Layouts::DataRoot() / "rewards" / "fly_effect.json";
}

void RewardEffectManager::OnCreated() {
    GetWorld().Statics<EffectStatics>().instance = Ref<RewardEffectManager>(this);
    try {
        LoadSettings(DefaultSettings());
    } catch (const std::exception& e) {
        // The built-in timings stand; icons without a sprite keep the template's.
        kLog.Error("{}", e.what());
    }
    // The anchors of the kinds without a counter, placed in the manager's own layout.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<RewardType>>([this](auto kind) {
        // The anchor's id is "end-" and the enumerator's name, so renaming an enumerator cuts its
        // link to the layout. A place that is already set is kept.
        size_t i = Index(kind.value);
        if (i >= kFlyKinds || endPos[i]) return;
        if (Node* anchor = GetNode().FindById(fmt::format("end-{}", kind.name))) endPos[i] = Ref<Node>(anchor);
    });
}

void RewardEffectManager::OnDestroyed() {
    auto& statics = GetWorld().Statics<EffectStatics>();
    // Cleared only while it still points here, so a manager created later keeps its registration.
    if (statics.instance == this) statics.instance.Reset();
}

void RewardEffectManager::LoadSettings(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot read the fly effect's settings", file.string()));
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
    }
    // Does not return: the checks below rely on the throw, such as the ease that is dereferenced
    // right after its test.
    auto fail = [&file](const std::string& what) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), what));
    };
    if (!settings.is_object()) fail("wants an object");
    // An absent key leaves the value as it was; a negative number or another type rejects the
    // whole file. Zero is accepted.
    auto number = [&](const char* key, float& field) {
        if (!settings.contains(key)) return;
        if (!settings[key].is_number() || settings[key].get<float>() < 0) fail(fmt::format("{} is no time", key));
        field = settings[key].get<float>();
    };
    auto ease = [&](const char* key, Ease& field) {
        if (!settings.contains(key)) return;
        auto parsed = settings[key].is_string() ? ParseEase(settings[key].get<std::string>()) : std::nullopt;
        if (!parsed) fail(fmt::format("{} names no ease", key));
        field = *parsed;
    };
    // Read everything first, so a faulty file changes nothing.
    float range = inFloatRange, inTime = inDuration, outTime = outDuration, between = betweenDelay;
    Ease x1 = easeIn, x2 = easeIn2, y = easeOut;
    std::string icon = iconTemplate;
    number("inFloatRange", range);
    number("inDuration", inTime);
    number("outDuration", outTime);
    number("betweenDelay", between);
    ease("easeIn", x1);
    ease("easeIn2", x2);
    ease("easeOut", y);
    if (settings.contains("icon")) {
        if (!settings["icon"].is_string()) fail("icon names no layout");
        icon = settings["icon"].get<std::string>();
    }
    // Starts from the sprites in use, so a kind the file does not name keeps its own. A named kind
    // gets null when there is no asset store, and LoadView then leaves the icon's picture alone.
    std::array<const SpriteFrame*, kFlyKinds> sprites = rewardSprite;
    if (settings.contains("sprites")) {
        if (!settings["sprites"].is_object()) fail("sprites wants an object of kind and sprite");
        const AssetStore* store = AssetStore::Find();
        for (const auto& [name, sprite] : settings["sprites"].items()) {
            RewardType kind = RewardType::None;
            if (!boost::describe::enum_from_string(name.c_str(), kind) || Index(kind) >= kFlyKinds)
                fail(fmt::format("sprites: '{}' is no kind that flies", name));
            if (!sprite.is_string()) fail(fmt::format("sprites: {} names no sprite", name));
            sprites[Index(kind)] = store ? store->TrySprite(sprite.get<std::string>()) : nullptr;
        }
    }
    inFloatRange = range;
    inDuration = inTime;
    outDuration = outTime;
    betweenDelay = between;
    easeIn = x1;
    easeIn2 = x2;
    easeOut = y;
    iconTemplate = icon;
    rewardSprite = sprites;
}

// Spin tickets, coins and tickets fly to their currency counters and stars to starPos; other kinds
// use the anchors in endPos. Null means there is no place to fly to, and the flight then ends
// after its scatter.
Node* RewardEffectManager::GetEndPos(RewardType type) const {
    CurrencyManager* currencies = CurrencyManager::Instance();
    switch (type) {
        case RewardType::SpinTicket:
            return currencies ? currencies->GetCurrencyPos(CurrencyType::SpinTicket) : nullptr;
        case RewardType::Coin:
            return currencies ? currencies->GetCurrencyPos(CurrencyType::Coin) : nullptr;
        case RewardType::Ticket:
            return currencies ? currencies->GetCurrencyPos(CurrencyType::Ticket) : nullptr;
        case RewardType::Star:
            return starPos.TryGet();
        default: {
            size_t i = Index(type);
            return i < kFlyKinds ? endPos[i].TryGet() : nullptr;
        }
    }
}

const SpriteFrame* RewardEffectManager::GetSprite(RewardType type) const {
    size_t i = Index(type);
    return i < kFlyKinds ? rewardSprite[i] : nullptr;
}

void RewardEffectManager::ShowEffect(RewardType type, const Node* start, Action action, int count, Node* end) {
    // The start is read once, at the call, so a start node that moves or goes later does not
    // matter. Without one the icons leave from the centre of the manager's own rectangle.
    Vec2 from = start ? start->WorldPosition() : GetNode().WorldMatrix().Apply(GetNode().LocalRect().Center());
    ShowEffect(type, from, std::move(action), count, end);
}

void RewardEffectManager::ShowEffect(RewardType type, Vec2 start, Action action, int count, Node* end) {
    UtilityManager* host = UtilityManager::Instance();
    if (!host) {
        // The game is shutting down: nothing flies, and nothing would see the action either.
        kLog.Warn("no routine host: the {} effect does not run", boost::describe::enum_to_string(type, "?"));
        return;
    }
    // Whether an end was given travels beside its Ref, since a Ref to a destroyed node looks the
    // same as none. Effect can then tell "use the kind's own place" from "the chosen target has
    // gone".
    host->Host(
        Effect(Ref<RewardEffectManager>(this), type, start, Ref<Node>(end), end != nullptr, count, std::move(action)));
}

Routine RewardEffectManager::Effect(Ref<RewardEffectManager> manager, RewardType type, Vec2 start, Ref<Node> end,
                                    bool endGiven, int count, Action action) {
    // Copied before the first wait, as the manager may be gone by the time they are used.
    const float between = manager->betweenDelay;
    const float out = manager->outDuration;
    for (int i = 0; i < count; ++i) {
        co_await Seconds(between);
        RewardEffectManager* self = manager.TryGet();
        UtilityManager* host = UtilityManager::Instance();
        // This stops further icons but not the routine: the action below still runs, after the
        // closing wait.
        if (!self || !host) break;
        ConfigRewardIcon& icon = self->TakeIcon(type);
        icon.LoadView(self->GetSprite(type));
        icon.GetNode().SetWorldPosition(start);
        // Looked up for each icon, so a counter that appears or goes during the effect counts for
        // the icons still to leave.
        Node* target = endGiven ? end.TryGet() : self->GetEndPos(type);
        host->Host(Flight(manager, Ref<ConfigRewardIcon>(&icon), start, Ref<Node>(target), i));
    }
    // The action is timed from the last launch and does not wait for a landing. With a delay of
    // 0.1 s, 5 icons and a flight out of 0.5 s, it runs at about 1 s, while the last icon also
    // spends its scatter time on the way. A count of 0 sends no icon and still runs the action.
    co_await Seconds(out);
    if (action) action();
}

Routine RewardEffectManager::Flight(Ref<RewardEffectManager> manager, Ref<ConfigRewardIcon> icon, Vec2 start,
                                    Ref<Node> target, int index) {
    // Taken before the first wait, so an early return or a stopped routine gives the icon back as
    // well.
    IconLease lease{manager, icon};
    Vec2 spread = start + manager->Scatter();
    const float in = manager->inDuration;
    const float out = manager->outDuration;
    // Even and odd icons use different eases across, so neighbours follow different curves to the
    // same target.
    const Ease easeX = index % 2 == 0 ? manager->easeIn : manager->easeIn2;
    const Ease easeY = manager->easeOut;
    Ref<Node> node(&icon->GetNode());
    co_await Glide(node, start, spread, in, Ease::OutBack, Ease::OutBack);
    // A target that went while the icon scattered: the icon skips its flight. A hidden one still
    // takes it, as it still has its place on the screen.
    Node* to = target.TryGet();
    if (!to) co_return;
    // The target's position is read once, as this glide starts; a target that moves afterwards is
    // not followed.
    co_await Glide(node, spread, to->WorldPosition(), out, easeX, easeY);
    // Returned before the pulse, so the icon is hidden when the target reacts.
    lease.Return();
    RewardEffectManager* self = manager.TryGet();
    if (Node* landed = target.TryGet(); landed && self) self->Punch(*landed);
}

void RewardEffectManager::Punch(Node& target) {
    // Icons land 0.1 s apart and a pulse lasts 0.3 s: each one restarts the pulse of the one before, and
    // leaves the target's own tweens alone.
    std::erase_if(punches_, [](const auto& punch) { return !punch.first || !punch.second.Active(); });
    auto previous =
        std::find_if(punches_.begin(), punches_.end(), [&target](const auto& punch) { return punch.first == &target; });
    if (previous != punches_.end()) {
        // Stopped before the new pulse is built, so two pulses do not drive the same scale. The
        // new one starts from the scale reached so far and ends at 1, so a target should have 1 as
        // its resting scale.
        previous->second.Kill();
        punches_.erase(previous);
    }
    Tween pulse = Sequence(&target)
                      .Append(DoScale(target, kPunchScale, kPunchHalf).SetEase(Ease::OutBack))
                      .Append(DoScale(target, 1.f, kPunchHalf));
    punches_.emplace_back(Ref<Node>(&target), pulse);
}

Vec2 RewardEffectManager::Scatter() {
    // The run's own random source, so a run with the same seed scatters the same way.
    Random& random = Device::Rand();
    // Drawn in a statement of its own, so x takes its number from the random source before y. Each
    // axis lies within inFloatRange of the start, which spreads the icons over a square, not a
    // circle.
    float dx = random.Range(-inFloatRange, inFloatRange);
    return {dx, random.Range(-inFloatRange, inFloatRange)};
}

ConfigRewardIcon& RewardEffectManager::TakeIcon(RewardType type) {
    // The oldest idle icon of this kind. Looking at the head alone made a new icon for every flight once
    // an icon of another kind lay first, and the pool grew by a flight's icons at each reward.
    std::erase_if(pool, [](const Ref<ConfigRewardIcon>& idle) { return !idle.TryGet(); });
    // The purge above lets this search dereference each entry without a test. ReturnIcon adds at
    // the back, so the first match is the one idle longest.
    auto idle = std::find_if(pool.begin(), pool.end(),
                             [type](const Ref<ConfigRewardIcon>& icon) { return icon.TryGet()->rewardType == type; });
    if (idle != pool.end()) {
        ConfigRewardIcon* icon = idle->TryGet();
        // The pointer is read before the erase, which invalidates the iterator. Out of the pool,
        // the icon cannot be given to another flight until it is returned.
        pool.erase(idle);
        icon->GetNode().SetActive(true);
        return *icon;
    }
    Node* node = nullptr;
    try {
        node = &Layouts::Instantiate(iconTemplate, GetNode());
    } catch (const std::exception& e) {
        // A plain icon of the usual size still shows the reward flying.
        kLog.Error("{}", e.what());
        node = &GetNode().AddChild("fly-icon");
        node->size = {100, 100};
        node->Add<Image>();
    }
    auto& icon = node->Add<ConfigRewardIcon>();
    // Set once, when the icon is made: a pooled icon is reused only for this kind.
    icon.rewardType = type;
    // Counts the icons built, not those reused.
    ++made_;
    return icon;
}

// Must run once per flight, which IconLease sees to. An icon in the pool is inactive until
// TakeIcon wakes it.
void RewardEffectManager::ReturnIcon(ConfigRewardIcon& icon) {
    icon.GetNode().SetActive(false);
    pool.emplace_back(&icon);
}

}  // namespace cv
