/*
 * Fills one leaderboard cell from plain values, finding its images and labels by node id on first
 * use. SetPlayer and SetMine are independent, so a cell reused for another row needs both calls.
 */
#include "events/banners/br_mini_player.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/bolt_rush/bolt_rush_texts.h"
#include "events/ui/player_picture.h"

namespace cv {

void BR_MiniPlayer::OnCreated() {
    Bind();
}

void BR_MiniPlayer::Bind() {
    // `rank` tells whether the lookups have run, so repeated calls are cheap.
    if (rank) return;
    Node& node = GetNode();
    ava = &node.Find<Image>("ava");
    frame = &node.Find<Image>("frame");
    name = &node.Find<Text>("name");
    rank = &node.Find<Text>("rank");
    bolt = &node.Find<Text>("bolt");
    // Unlike the parts above, this one may be null, and SetMine checks for that.
    me = node.FindById("me");
}

void BR_MiniPlayer::SetMine(bool mine) {
    Bind();
    if (me) me->SetActive(mine);
}

std::string BR_MiniPlayer::ShortName(const std::string& playerName) {
    return BoltRushTexts::ShortName(playerName);
}

std::string BR_MiniPlayer::BoltText(int bolts, int totalRace) {
    // A total of 0 means no total: 12 bolts of 30 give "12/30", 12 of 0 give "12".
    return totalRace != 0 ? std::to_string(bolts) + "/" + std::to_string(totalRace) : std::to_string(bolts);
}

void BR_MiniPlayer::SetPlayer(int rankValue, int avatar, int frameIndex, const std::string& playerName, int bolts,
                              int totalRace) {
    // The list fills its cells while they may still be hidden, before their own creation.
    Bind();
    rank->Set(std::to_string(rankValue));
    ShowPlayerPicture(*ava, *frame, avatar, frameIndex);
    name->Set(ShortName(playerName));
    bolt->Set(BoltText(bolts, totalRace));
}

}  // namespace cv
