#pragma once
#include <array>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/bus/message_system.h"
#include "core/util/reward_kinds.h"
#include "engine/anim/ease.h"
#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace cv {

class Image;
class Node;
struct SpriteFrame;

inline constexpr size_t kFlyKinds = 10;  // RewardType SpinTicket 0 to RopeQuest 9

// One flying reward icon, made from the icon template and then kept in the pool.
class ConfigRewardIcon : public Component {
public:
    RewardType rewardType = RewardType::None;
    Ref<Image> image;

    // Shows the sprite at its natural size; with none the icon keeps the sprite it had.
    void LoadView(const SpriteFrame* sprite);

    void OnCreated() override;
};

// The burst of reward icons that springs out where a reward was paid and flies to its counter: each
// icon scatters, then arcs to the target (its x and y eased differently, alternating between icons),
// and the target punches up in scale as each one lands. One lives in the main scene for the whole run;
// its icons are pooled under it, drawn over every window.
//
// Effects run on the utility host, so they outlive the window that started them; a scene change stops
// them and every icon in flight goes back to the pool.
class RewardEffectManager : public Component {
public:
    static RewardEffectManager* Instance();

    float inFloatRange = 30;  // half-width of the scatter, canvas units
    float inDuration = 0.3f;
    float outDuration = 0.5f;  // the flight, and the wait before the action
    float betweenDelay = 0.1f;
    Ease easeIn = Ease::OutQuad;   // horizontal, even icons
    Ease easeIn2 = Ease::InCubic;  // horizontal, odd icons
    Ease easeOut = Ease::InQuad;   // vertical
    std::string iconTemplate = "rewards/fly_icon";
    // Icons idle in the pool, oldest first.
    std::deque<Ref<ConfigRewardIcon>> pool;
    // By RewardType: the sprite, and where kinds without a counter fly.
    std::array<const SpriteFrame*, kFlyKinds> rewardSprite{};
    std::array<Ref<Node>, kFlyKinds> endPos;
    // The quest star bar, set by the quest panel while it exists.
    Ref<Node> starPos;

    // Flies `count` icons of the kind from `start` (its position is read now; it may go right after) to
    // `end`, or to the kind's own target when none is given, then runs the action: betweenDelay x count +
    // outDuration after the call. An icon whose target is missing or gone skips its flight; the action
    // still runs.
    void ShowEffect(RewardType type, const Node* start, Action action = {}, int count = 10, Node* end = nullptr);
    void ShowEffect(RewardType type, Vec2 start, Action action = {}, int count = 10, Node* end = nullptr);
    void ShowEffect2(RewardType type, const Node* start, Action action = {}, int count = 10) {
        ShowEffect(type, start, std::move(action), count);
    }
    void PlayEffectCustom(RewardType type, const Node* start, Node& end, Action action = {}, int count = 10) {
        ShowEffect(type, start, std::move(action), count, &end);
    }

    // The counter of the newest currency group for SpinTicket, Coin and Ticket, the quest star bar for
    // Star, else the kind's anchor. Null when that is missing.
    Node* GetEndPos(RewardType type) const;
    const SpriteFrame* GetSprite(RewardType type) const;

    // Icons made so far (flying or idle), for tests and the driver.
    size_t IconsMade() const { return made_; }

    // Reads data/rewards/fly_effect.json: eases, timings and sprites; throws naming the file and the
    // entry that is wrong.
    void LoadSettings(const std::filesystem::path& file);
    static std::filesystem::path DefaultSettings();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    friend struct IconLease;
    ConfigRewardIcon& TakeIcon(RewardType type);
    void ReturnIcon(ConfigRewardIcon& icon);
    Vec2 Scatter();

    static Routine Effect(Ref<RewardEffectManager> manager, RewardType type, Vec2 start, Ref<Node> end, bool endGiven,
                          int count, Action action);
    static Routine Flight(Ref<RewardEffectManager> manager, Ref<ConfigRewardIcon> icon, Vec2 start, Ref<Node> target,
                          int index);
    void Punch(Node& target);

    // The pulses running on targets, so a landing restarts only its own.
    std::vector<std::pair<Ref<Node>, Tween>> punches_;
    size_t made_ = 0;
};

}  // namespace cv
