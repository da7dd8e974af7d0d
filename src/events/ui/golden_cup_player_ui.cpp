/*
 * Fills one ranking row from plain values. The parts are looked up once by id, and SetRank and
 * SetInfo both go through that lookup first, so the order of creation and filling does not matter.
 * A part the layout lacks stays null and is skipped. Pictures and medals come from the profile
 * manager by index.
 */
#include "events/ui/golden_cup_player_ui.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/framework/progress_event.h"
#include "shop/profile/profile_manager.h"

namespace cv {

namespace {
// Null both when the id is not found and when its node has no T, so callers test one pointer.
template <class T>
T* At(Node& root, std::string_view id) {
    Node* node = root.FindById(std::string(id));
    return node ? node->Get<T>() : nullptr;
}

// A null sprite disables the image and a later real one enables it again, so a row can be
// refilled.
void Show(Image* image, const SpriteFrame* sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->SetEnabled(sprite != nullptr);
}
}  // namespace

GoldenCupPlayerUI& GoldenCupPlayerUI::Make(Node& parent) {
    Node& row = Layouts::Instantiate(kLayout, parent);
    return row.Add<GoldenCupPlayerUI>();
}

void GoldenCupPlayerUI::OnCreated() {
    Bind();
}

void GoldenCupPlayerUI::Bind() {
    // A list may fill its rows while its window is still hidden, before this component was created.
    if (bound_) return;
    bound_ = true;
    Node& node = GetNode();
    // A part assigned beforehand is kept; only the null ones are looked up.
    if (!me) me = node.FindById("me");
    if (!ava) ava = At<Image>(node, "ava");
    if (!frame) frame = At<Image>(node, "frame");
    if (!flag) flag = At<Image>(node, "flag");
    if (!rankIcon) rankIcon = At<Image>(node, "rank-icon");
    if (!name) name = At<Text>(node, "name");
    if (!score) score = At<Text>(node, "score");
    if (!rank) rank = At<Text>(node, "rank");
    // Players' names are drawn exactly as typed.
    if (name) name->richText = false;
}

void GoldenCupPlayerUI::SetPlayerInform(int rankValue, const ProgressEventPlayer& row, bool isMe) {
    SetRank(rankValue);
    SetInfo(row.name, row.score, row.ava, row.frame, row.flag, isMe);
}

void GoldenCupPlayerUI::SetRank(int rankValue) {
    Bind();
    if (rank) {
        rank->Set(std::to_string(rankValue));
        rank->GetNode().SetActive(rankValue > 3);
    }
    if (!rankIcon) return;
    const ProfileManager* profile = ProfileManager::Instance();
    // Medals count from 0: rank 1 asks for medal 0 and rank 3 for medal 2. From rank 4, or without
    // a profile manager, the medal is null and Show disables the icon.
    const SpriteFrame* medal = rankValue < 4 && profile ? profile->GetMedals(rankValue - 1) : nullptr;
    // Rank 0 (no rows yet) has no medal either.
    if (rankValue < 1) medal = nullptr;
    Show(rankIcon, medal);
}

void GoldenCupPlayerUI::SetInfo(const std::string& playerName, int scoreValue, int avaIndex, int frameIndex,
                                int flagIndex, bool isMe) {
    Bind();
    if (me) me->SetActive(isMe);
    // Without a profile manager the three pictures keep what they had, while name and score are
    // still set.
    if (const ProfileManager* profile = ProfileManager::Instance()) {
        Show(ava, profile->GetAvaAt(avaIndex));
        Show(frame, profile->GetFrame(frameIndex));
        Show(flag, profile->GetFlag(profile->GetCountry(flagIndex)));
    }
    if (name) name->Set(playerName);
    if (score) score->Set(std::to_string(scoreValue));
}

}  // namespace cv
