#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/util/reward_kinds.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class Image;
class Text;
struct SpriteFrame;

// One sprite list of the icon catalogue, indexed by icon id.
struct SubSpirte {
    int typeImage = 0;  // a tag only: the catalogue looks lists up by their position
    std::vector<const SpriteFrame*> sprites;
};

// The icon of any reward: one sprite list per kind from None 0 to WinCrown 15 (from data/reward_icons.json),
// the skin catalogues' icons for the skin kinds, and the profile's avatars and frames.
class ManageSpriteGift : public Component {
public:
    static ManageSpriteGift* Instance();

    std::vector<SubSpirte> subSpirtes;
    // Icons of the skin catalogues: [0] screw, [1] board, [2] background skins.
    std::array<std::vector<const SpriteFrame*>, 3> skinIcons;
    // The profile's avatar and frame sprites by id; none until the profile service connects them.
    std::function<const SpriteFrame*(int)> avatarSprite, frameSprite;

    // Null for a kind without sprites or an id outside its list.
    const SpriteFrame* GetSprite(BrennicRewardType kind, int id) const;

    // Reads the table ({"kinds": [{"kind": "Coin", "sprites": ["icons/coin", ...]}, ...]}, one entry per
    // kind 0 to 15 in order) and looks the names up in the running asset store. Throws on a table that
    // is not so; a sprite the store lacks stays null (and shows nothing).
    void LoadTable(const std::filesystem::path& file);
    static std::filesystem::path DefaultTable();

    void OnCreated() override;
    void OnDestroyed() override;
};

// One reward cell: icon at native size (at most sizeX wide when isCustomSize), amount text, and a pop.
class IconGift : public Component {
public:
    Ref<Image> icon;
    Ref<Image> icon2;  // the pop's copy; may be absent
    Ref<Text> quantity;
    bool isCustomSize = false;
    int sizeX = 0;

    void SetUP(const BrennicRewardData& reward);
    // The claimed-reward pop: the copy rises, grows a little and fades, then hides.
    void AnimReward();
};

// The pooled cell of a reward box.
class GiftIcon : public Component {
public:
    Ref<Text> quantiy;
    Ref<Image> icon;

    void SetUp(const BrennicRewardData& reward);
    void SetUp(const BrennicRewardData& reward, float scale);
};

// Lists a gift's rewards with pooled cells. SetUp waits one frame first, so a caller can open the box
// and fill it in the same frame; of two fills in one frame the later wins.
class BoxContainGIft : public Component {
public:
    // Makes a new cell under the parent; by default an icon with an amount label under it.
    std::function<GiftIcon&(Node& parent)> giftIconPref = MakeDefaultCell;
    Ref<Node> parent;  // where new cells go; the box's own node when empty
    std::vector<Ref<GiftIcon>> pool;

    void SetUp(const RewardGiftData& gift);
    void SetUp(const RewardGiftData& gift, float scale);
    // The first inactive cell, activated; or a new one added to the pool.
    GiftIcon& GetGiftIcon();

    static GiftIcon& MakeDefaultCell(Node& parent);

private:
    friend struct BoxFill;
};

// A progress widget: level text, "{real}/{target}" and a fill bar.
class ProgressInfor : public Component {
public:
    Ref<Image> progress;
    Ref<Text> value;
    Ref<Text> level;

    void SetUp(int levelNumber, int realVal, int targetVal);
    // Fills from preVal to realVal / targetVal over duration; when preVal lies beyond the end the bar
    // fills up, restarts from empty and stops at the end. `act` is not called by this form.
    void SetUpAnim(int levelNumber, int realVal, int targetVal, float preVal, const std::function<void()>& act,
                   float duration);
    // Fills from preVal to newVal over duration, then calls act when given.
    void SetUpAnim(int levelNumber, int realVal, int targetVal, float preVal, float newVal, std::function<void()> act,
                   float duration);

private:
    void Texts(int levelNumber, int realVal, int targetVal);
    Tween FillTo(float from, float to, float duration);
};

}  // namespace cv
