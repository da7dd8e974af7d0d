/*
 * Fills the widgets of one leaderboard row from a record. SetUp and Clear both go through Bind
 * first, so the widget pointers and the layout's own pictures are held before anything overwrites
 * them. Pictures are found in two steps, a sprite name from LeaderboardLinks and then the asset
 * store; either may give nothing, and Show then takes the fallback or hides the image. SetUp reads
 * isMySelf but does not set it, so the flag must be right before the call.
 */
#include "shop/leaderboard/profile_lb.h"

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/leaderboard/leaderboard_links.h"

namespace cv {

namespace {

const SpriteFrame* SpriteNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    AssetStore* store = AssetStore::Find();
    return store ? store->TrySprite(name) : nullptr;
}

// The look nodes serve as sources of art. A missing node or image gives null, and for a medal this
// means that Show hides it.
const SpriteFrame* LookSprite(Node& node, std::string_view id) {
    Node* look = node.FindById(id);
    Image* image = look ? look->Get<Image>() : nullptr;
    return image ? image->sprite : nullptr;
}

}  // namespace

void ProfileLB::OnCreated() {
    Bind();
}

void ProfileLB::Bind() {
    // A row made inside a hidden window is created only when first shown, and is set up before that.
    if (name) return;
    // This pointer doubles as the mark that binding was done, so later calls leave the captured
    // pictures alone.
    name = &Find<Text>("name");
    // What a player typed is drawn as typed: "<color=...>" in a name is part of the name.
    name->richText = false;
    infoZone = &GetNode().Require("info-zone");
    medal = &Find<Image>("medal");
    ava = &Find<Image>("ava");
    flag = &Find<Image>("flag");
    bg = &Find<Image>("bg");
    frame = &Find<Image>("frame");
    scoreText = &Find<Text>("score");
    tilteText = &Find<Text>("title");
    rankText = &Find<Text>("rank");
    Node& node = GetNode();
    goldMedal = LookSprite(node, "look-gold");
    silverMedal = LookSprite(node, "look-silver");
    brozenMedal = LookSprite(node, "look-bronze");
    myBG = &Find<Image>("look-mine");
    topBG = &Find<Image>("look-top");
    // Taken while the images still hold the layout's sprites; after a SetUp they could hold some
    // player's pictures instead.
    defaultAva_ = ava->sprite;
    defaultFlag_ = flag->sprite;
}

// Counts UTF-8 code points by their first bytes, passing over continuation bytes (10xxxxxx), so
// the cut never splits a character. A name of 48 code points comes back whole; with 49, the first
// 48 are kept and the ellipsis is added.
std::string ProfileLB::ShownName(const std::string& name) {
    size_t points = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        bool starts = (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80;
        if (starts && points++ == kNameLimit) return name.substr(0, i) + "\u2026";
    }
    return name;
}

// The milestones are inclusive upper bounds and the first match wins: level 20 gives "5000+", 21
// gives "4000+", 300 gives "100+" and 301 the top label. The two tables are paired by index, so
// they must keep the same length and the levels must ascend.
std::string ProfileLB::HandleRankMileStone(int level) {
    for (size_t i = 0; i < std::size(kLevelMilestone); ++i)
        if (level <= kLevelMilestone[i]) return kRankMileStone[i];
    return kTopRankLabel;
}

// Ranks count from 0 here, and -1 falls to the default like any rank past the third.
const SpriteFrame* ProfileLB::GetMedal(int rank) const {
    switch (rank) {
        case 0:
            return goldMedal;
        case 1:
            return silverMedal;
        case 2:
            return brozenMedal;
        default:
            return nullptr;
    }
}

const SpriteFrame* ProfileLB::GetAva(int id) const {
    // An unconnected link is an empty std::function, and calling it would throw; it is tested
    // first, here and in the two lookups below.
    const auto& lookup = LeaderboardLinks::Current().avatarSprite;
    return lookup ? SpriteNamed(lookup(id)) : nullptr;
}

const SpriteFrame* ProfileLB::GetFlag(const std::string& country) const {
    const auto& lookup = LeaderboardLinks::Current().flagSprite;
    return lookup ? SpriteNamed(lookup(country)) : nullptr;
}

const SpriteFrame* ProfileLB::GetFrame(int id) const {
    const auto& lookup = LeaderboardLinks::Current().frameSprite;
    return lookup ? SpriteNamed(lookup(id)) : nullptr;
}

// The node's activity is set both ways, so a picture hidden by Clear or by an earlier row comes
// back when there is one to show.
void ProfileLB::Show(Image* image, const SpriteFrame* sprite, const SpriteFrame* fallback) {
    const SpriteFrame* shown = sprite ? sprite : fallback;
    image->sprite = shown;
    image->GetNode().SetActive(shown != nullptr);
}

void ProfileLB::SetUp(int rank, const LeaderboardRow& row, bool isLevel) {
    Bind();
    info = row;
    bool top = rank < 3;  // -1, outside the fetched rows, counts with the first three
    medal->GetNode().position = top ? kMedalTop : kMedalRest;
    // Medal and label exclude each other: rank 2 shows bronze alone, rank 3 shows "4", and rank -1
    // shows a band taken from the score, so level 120 reads "2000+".
    rankText->GetNode().SetActive(rank < 0 || rank > 2);
    rankText->Set(rank == -1 ? HandleRankMileStone(row.score) : std::to_string(rank + 1));
    name->Set(ShownName(row.name));
    scoreText->Set(std::to_string(row.score));
    tilteText->Set(isLevel ? "Level" : "Score");
    infoZone->position.x = isLevel ? 0 : kInfoOnCountries;
    Show(medal, GetMedal(rank), nullptr);

    // The player's own row shows the profile as it is now, not as it was last published.
    int avatarId = row.extra.ava, frameId = row.frame;
    std::string country = row.country;
    // The match is by id and does not depend on isMySelf. Just the avatar, frame and flag are
    // replaced; the name and score set above stay those of the row.
    if (std::optional<LeaderboardRow> me = LeaderboardLinks::Current().Player(); me && me->id == row.id) {
        avatarId = me->extra.ava;
        frameId = me->frame;
        country = me->country;
    }
    // Country rows switch off the avatar's parent node, so its pictures need no update there.
    ava->GetNode().Parent()->SetActive(isLevel);
    if (isLevel) {
        Show(ava, GetAva(avatarId), defaultAva_);
        Show(frame, GetFrame(frameId), nullptr);
    }
    Show(flag, GetFlag(country), defaultFlag_);

    // The own row's look wins over that of the first three. Other rows have no look, and the
    // background is hidden so that one from an earlier SetUp does not linger.
    const Image* look = isMySelf ? myBG : top ? topBG : nullptr;
    if (look) {
        bg->sprite = look->sprite;
        bg->color = look->color;
    }
    bg->GetNode().SetActive(look != nullptr);
    GetNode().SetActive(true);
}

void ProfileLB::Clear() {
    Bind();
    // No pictures: an image without a sprite would draw a plain rectangle, so they are hidden too.
    for (Image* image : {medal, ava, flag}) {
        image->sprite = nullptr;
        image->GetNode().SetActive(false);
    }
    medal->GetNode().position = kMedalRest;
    rankText->GetNode().SetActive(true);
    rankText->Set("0");
    name->Set("Player");
    scoreText->Set("0");
    tilteText->Set("Level");
}

}  // namespace cv
