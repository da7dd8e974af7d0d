/*
 * Finds reward icons by kind and id, fills reward cells and pooled boxes with them, and drives a
 * progress bar. The catalogue registers itself in the world's statics when created, and the cells
 * reach it there through IconOf, so the kinds listed in the table have icons only after LoadTable
 * has run. A box fill is a routine that waits a frame, hides the pooled cells and then takes one
 * per reward. Pops and bar fills are tweens on the node or image they change.
 */
#include "core/widgets/reward_icons.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

#include "core/util/utility_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace cv {
namespace {

struct IconStatics {
    Ref<ManageSpriteGift> instance;
};

// The kinds below this number are looked up in subSpirtes, and LoadTable demands exactly this many
// entries.
constexpr int kListedKinds = 16;  // None 0 to WinCrown 15

// Ids are positions in the list: with 3 sprites, 0 to 2 are found, while 3 and -1 give null.
const SpriteFrame* At(const std::vector<const SpriteFrame*>& list, int id) {
    return id >= 0 && static_cast<size_t>(id) < list.size() ? list[static_cast<size_t>(id)] : nullptr;
}

// Without a catalogue in the world the result is null, so a cell can still be set up and just
// shows no sprite.
const SpriteFrame* IconOf(BrennicRewardType kind, int id) {
    ManageSpriteGift* catalogue = ManageSpriteGift::Instance();
    return catalogue ? catalogue->GetSprite(kind, id) : nullptr;
}

// Puts a sprite on an image at its native size (an image with no sprite keeps its size).
void ShowSprite(Image& image, const SpriteFrame* sprite) {
    image.sprite = sprite;
    image.SetNativeSize();
}

}  // namespace

ManageSpriteGift* ManageSpriteGift::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<IconStatics>().instance.TryGet() : nullptr;
}

void ManageSpriteGift::OnCreated() {
    GetWorld().Statics<IconStatics>().instance = Ref<ManageSpriteGift>(this);
}

void ManageSpriteGift::OnDestroyed() {
    auto& statics = GetWorld().Statics<IconStatics>();
    // A catalogue created later takes over the entry, so an older one must not clear it when it
    // goes.
    if (statics.instance == this) statics.instance.Reset();
}

const SpriteFrame* ManageSpriteGift::GetSprite(BrennicRewardType kind, int id) const {
    int k = static_cast<int>(kind);
    if (k >= 0 && k < kListedKinds) {
        // The size test covers the time before LoadTable, when subSpirtes is empty and each listed
        // kind gives null.
        return static_cast<size_t>(k) < subSpirtes.size() ? At(subSpirtes[static_cast<size_t>(k)].sprites, id)
                                                          : nullptr;
    }
    switch (kind) {
        case BrennicRewardType::SkinScrew:
        case BrennicRewardType::SkinBoard:
        case BrennicRewardType::SkinBackGround:
            // The three skin kinds must keep the values 16, 17 and 18 in the order of skinIcons,
            // since k - 16 is the array index.
            return At(skinIcons[static_cast<size_t>(k - 16)], id);
        case BrennicRewardType::SkinAvata:
            // Calling an empty std::function would throw, so an unconnected source counts as
            // having no sprite.
            return avatarSprite ? avatarSprite(id) : nullptr;
        case BrennicRewardType::SkinFrame:
            return frameSprite ? frameSprite(id) : nullptr;
        default:
            return nullptr;
    }
}

std::filesystem::path ManageSpriteGift::DefaultTable() {
    return Layouts::DataRoot() / "reward_icons.json";
}

void ManageSpriteGift::LoadTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot read the reward icon table", file.string()));
    nlohmann::json table = nlohmann::json::parse(in);
    const auto& kinds = table.at("kinds");
    // This runs before subSpirtes is cleared, so a table with the wrong number of kinds leaves the
    // loaded lists as they were.
    if (!kinds.is_array() || kinds.size() != kListedKinds)
        throw std::runtime_error(
            fmt::format("{}: want {} kinds, one per reward kind 0 to 15", file.string(), kListedKinds));
    AssetStore* store = AssetStore::Find();
    subSpirtes.clear();
    for (size_t i = 0; i < kinds.size(); ++i) {
        SubSpirte list;
        // The entry's position decides the kind; its "kind" text is not read, so reordering the
        // table changes which icons are shown.
        list.typeImage = static_cast<int>(i);
        // A sprite that cannot be found still takes its place as null, because leaving it out
        // would move the later ids down by one.
        for (const auto& name : kinds[i].at("sprites"))
            list.sprites.push_back(store ? store->TrySprite(name.get<std::string>()) : nullptr);
        subSpirtes.push_back(std::move(list));
    }
}

void IconGift::SetUP(const BrennicRewardData& reward) {
    // The icon must be set, as it is used unchecked; the quantity label may be absent.
    Image& image = *icon;
    ShowSprite(image, IconOf(reward.rewardType, reward.idIcon));
    if (Text* label = quantity.TryGet())
        label->Set(UtilityManager::ConvertBrennicRewardValue(reward.rewardType, reward.value));
    // The limit comes after ShowSprite, which sets the native size. It only shrinks and keeps the
    // proportions: with sizeX 100, an icon of 200 by 150 becomes 100 by 75, and one 80 wide stays
    // as it is.
    Vec2& size = image.GetNode().size;
    if (isCustomSize && size.x > static_cast<float>(sizeX)) {
        float width = static_cast<float>(sizeX);
        size = {width, size.y * width / size.x};
    }
}

void IconGift::AnimReward() {
    Image* pop = icon2.TryGet();
    if (!pop) return;
    Node& node = pop->GetNode();
    node.SetActive(true);
    // The pop copies what the main icon shows now, so SetUP has to come first for the right
    // sprite.
    ShowSprite(*pop, icon ? icon->sprite : nullptr);
    // A pop may still be running. Its move and scale belong to the node and its fade to the image,
    // so both are stopped before the start values are written, or the old tweens would overwrite
    // them.
    KillTweens(node);
    KillTweens(*pop);
    // Rises from 22 to 140 units above its anchor (canvas y points down).
    node.position.y = -22;
    node.scale = {1, 1};
    pop->color.a = 1;
    // The callback holds a Ref rather than a pointer, so a node destroyed before the end is simply
    // skipped.
    Ref<Node> rising(&node);
    DoMoveY(node, -140, 0.5f).OnComplete([rising] {
        if (Node* n = rising.TryGet()) n->SetActive(false);
    });
    DoScale(node, 1.1f, 0.5f);
    // The fade waits 0.1 s and lasts 0.4 s, so it ends at 0.5 s together with the rise and the
    // growth.
    TweenTo(pop, [pop] { return pop->color.a; }, [pop](float a) { pop->color.a = a; }, 0.f, 0.4f).SetDelay(0.1f);
}

// Both parts are optional here, and the icon keeps its native size without a width limit.
void GiftIcon::SetUp(const BrennicRewardData& reward) {
    if (Text* label = quantiy.TryGet())
        label->Set(UtilityManager::ConvertBrennicRewardValue(reward.rewardType, reward.value));
    if (Image* image = icon.TryGet()) ShowSprite(*image, IconOf(reward.rewardType, reward.idIcon));
}

void GiftIcon::SetUp(const BrennicRewardData& reward, float scale) {
    GetNode().scale = {scale, scale};
    SetUp(reward);
}

// The routine outlives the SetUp call that starts it, so it takes the gift by value and the box as
// a Ref. A reference to the caller's gift could dangle after the wait.
struct BoxFill {
    static Routine Run(Ref<BoxContainGIft> box, RewardGiftData gift, float scale, bool scaled) {
        co_await NextFrame();
        // The box is resolved only after the wait, since it may have been destroyed in that frame.
        BoxContainGIft* self = box.TryGet();
        if (!self) co_return;
        // Hiding the whole pool marks its cells as free, so GetGiftIcon hands them out again from
        // the front. With 5 pooled cells and 3 rewards, the first three are shown and two stay
        // hidden.
        for (auto& cell : self->pool)
            if (GiftIcon* c = cell.TryGet()) c->GetNode().SetActive(false);
        for (const auto& reward : gift.reward) {
            GiftIcon& cell = self->GetGiftIcon();
            if (scaled) {
                cell.SetUp(reward, scale);
            } else {
                cell.SetUp(reward);
            }
        }
    }
};

void BoxContainGIft::SetUp(const RewardGiftData& gift) {
    Start(BoxFill::Run(Ref<BoxContainGIft>(this), gift, 1, false));
}

void BoxContainGIft::SetUp(const RewardGiftData& gift, float scale) {
    Start(BoxFill::Run(Ref<BoxContainGIft>(this), gift, scale, true));
}

GiftIcon& BoxContainGIft::GetGiftIcon() {
    for (auto& cell : pool) {
        GiftIcon* c = cell.TryGet();
        // Being inactive is the only mark of a free cell, so code that hides a pooled cell also
        // gives it up for reuse. Cells that no longer exist are passed over.
        if (c && !c->GetNode().ActiveSelf()) {
            c->GetNode().SetActive(true);
            return *c;
        }
    }
    Node* home = parent.TryGet();
    GiftIcon& made = giftIconPref(home ? *home : GetNode());
    // The maker may return an inactive cell; left so, it would count as free and be handed out
    // again for the next reward.
    made.GetNode().SetActive(true);
    pool.emplace_back(&made);
    return made;
}

GiftIcon& BoxContainGIft::MakeDefaultCell(Node& where) {
    Node& cell = where.AddChild("GiftIcon");
    cell.size = {140, 170};
    GiftIcon& gift = cell.Add<GiftIcon>();
    Node& iconNode = cell.AddChild("icon");
    // Canvas y points down, so the icon sits a little above the cell's origin and the label below
    // it.
    iconNode.position = {0, -15};
    gift.icon = Ref<Image>(&iconNode.Add<Image>());
    Node& label = cell.AddChild("quantity");
    label.position = {0, 60};
    label.size = {140, 44};
    Text& text = label.Add<Text>();
    text.fontSize = 36;
    text.outlineWidth = 3;
    text.outlineColor = Color{0.3f, 0.15f, 0.05f, 1};
    gift.quantiy = Ref<Text>(&text);
    return gift;
}

void ProgressInfor::Texts(int levelNumber, int realVal, int targetVal) {
    if (Text* t = level.TryGet()) t->Set(fmt::format("{}", levelNumber));
    if (Text* t = value.TryGet()) t->Set(fmt::format("{}/{}", realVal, targetVal));
}

// Puts the bar at the start value at once, then tweens it to the end. Without a bar it returns an
// empty Tween, which callers can tell by Active().
Tween ProgressInfor::FillTo(float from, float to, float duration) {
    Image* bar = progress.TryGet();
    if (!bar) return {};
    bar->fillAmount = from;
    return TweenTo(bar, [bar] { return bar->fillAmount; }, [bar](float f) { bar->fillAmount = f; }, to, duration);
}

void ProgressInfor::SetUp(int levelNumber, int realVal, int targetVal) {
    Texts(levelNumber, realVal, targetVal);
    if (Image* bar = progress.TryGet()) {
        // A fill still running would overwrite the value set here on its next step.
        KillTweens(*bar);
        bar->fillAmount = static_cast<float>(realVal) / static_cast<float>(targetVal);
    }
}

void ProgressInfor::SetUpAnim(int levelNumber, int realVal, int targetVal, float preVal,
                              const std::function<void()>& act, float duration) {
    (void)act;
    Texts(levelNumber, realVal, targetVal);
    Image* bar = progress.TryGet();
    if (!bar) return;
    KillTweens(*bar);
    const float end = static_cast<float>(realVal) / static_cast<float>(targetVal);
    // For example, with preVal 0.8, 2 of 10 and a duration of 1, end is 0.2: the bar goes from 0.8
    // to 1 in 0.5 s, drops to 0, then rises to 0.2 in another 0.5 s.
    if (preVal > end) {
        // Wraps to a new step: up to full, then again from empty.
        Tween rest =
            TweenTo(bar, [bar] { return bar->fillAmount; }, [bar](float f) { bar->fillAmount = f; }, end, duration / 2);
        Sequence(bar)
            .Append(FillTo(preVal, 1, duration / 2))
            .AppendCallback([bar] { bar->fillAmount = 0; })
            .Append(rest);
        return;
    }
    FillTo(preVal, end, duration);
}

void ProgressInfor::SetUpAnim(int levelNumber, int realVal, int targetVal, float preVal, float newVal,
                              std::function<void()> act, float duration) {
    Texts(levelNumber, realVal, targetVal);
    Tween fill = FillTo(preVal, newVal, duration);
    if (act) {
        // With no running tween there is no completion to wait for, so act is called at once and
        // the caller's next step still happens.
        if (fill.Active()) {
            fill.OnComplete(std::move(act));
        } else {
            act();
        }
    }
}

}  // namespace cv
