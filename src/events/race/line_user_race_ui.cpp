/*
 * Draws one racer's line and plays its plane's flight. SetUp clears whatever an earlier use left
 * running, fills in pictures, name and levels, and starts Fly, a routine that moves the plane by
 * Progress and, for a racer at the target, adds the aura and moves the badge. The routine and the
 * tweens act on the same nodes, so Reset, OnDeactivated and OnDestroyed stop both.
 */
#include "events/race/line_user_race_ui.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/race/race_entry.h"
#include "events/race/race_manger.h"
#include "platform/log.h"
#include "shop/profile/profile_manager.h"
#include "shop/profile/user_data.h"

namespace cv {

namespace {

constexpr LogTag kLog{"LineUserRaceUI"};

// The alternative looks are images kept in the line's own layout and found by id. A missing one
// gives null, and callers then keep the sprite they have.
const SpriteFrame* LookOf(const Node& line, const std::string& id) {
    const Node* look = line.FindById(id);
    const Image* image = look ? look->Get<Image>() : nullptr;
    return image ? image->sprite : nullptr;
}

// The line's layout sizes the pictures, so that every racer's fills the same round.
void SetPicture(Image* image, const SpriteFrame* sprite) {
    if (image && sprite) image->sprite = sprite;
}

}  // namespace

float LineUserRaceUI::Progress(int levelPass, int levelTarget) {
    // Without a target a racer counts as finished, which also avoids dividing by zero.
    if (levelTarget <= 0) return 1;
    return std::clamp(static_cast<float>(levelPass) / static_cast<float>(levelTarget), 0.f, 1.f);
}

void LineUserRaceUI::OnCreated() {
    Node& line = GetNode();
    badge = &line.Find<Image>("badge");
    profileBgr = &line.Find<Image>("line-bg");
    frame = &line.Find<Image>("frame");
    avt = &line.Find<Image>("avatar");
    nameUser = &line.Find<Text>("name");
    amountLevelWin = &line.Find<Text>("levels");
    plane = &line.Require("plane");
    badgeBox = &line.Require("badge-box");
    aura = &line.Find<Image>("aura");
    sPos = &line.Require("s-pos");
    fPos = &line.Require("f-pos");
    sPosBadge = &line.Require("s-pos-badge");
    fPosBadge = &line.Require("f-pos-badge");
    try {
        planeske = &plane->Add<Rig>(RigLibrary::Of(GetWorld()).Get("events/race/plane"));
        plane->Add<RigGraphic>();
    } catch (const std::exception& e) {
        // Without its rig the line still shows the racer and the levels.
        kLog.Error("the plane has no rig: {}", e.what());
        planeske = nullptr;
    }
    Reset();
}

void LineUserRaceUI::Reset() {
    flight_.Stop();
    // Tweens belong to their target: the aura's node carries scale and rotation, its image carries
    // the alpha, so both have to be killed. The routine is stopped first so that it cannot start
    // new tweens afterwards.
    KillTweens(*badgeBox);
    KillTweens(*plane);
    KillTweens(aura->GetNode());
    KillTweens(*aura);
    plane->position.x = sPos->position.x;
    badgeBox->scale = {1, 1};
    badgeBox->position = sPosBadge->position;
    aura->GetNode().SetActive(false);
}

void LineUserRaceUI::OnDeactivated() {
    Reset();
    if (planeske) planeske->SetEmpty(0, 0.5f);
}

// Stops the motion without putting anything back, unlike Reset, as the line is going away.
void LineUserRaceUI::OnDestroyed() {
    flight_.Stop();
    KillTweens(*badgeBox);
    KillTweens(*plane);
    KillTweens(aura->GetNode());
    KillTweens(*aura);
}

void LineUserRaceUI::SetUp(const UserRace& racer, int position, int levelTarget) {
    // A line can be filled again in mid-flight; without this the old routine and tweens would go
    // on moving the plane and badge.
    Reset();
    Node& line = GetNode();
    try {
        if (planeske) planeske->SetAnimation(0, "fly", true);
    } catch (const std::exception& e) {
        kLog.Error("{}", e.what());
    }
    // The position is also the line's place among its siblings, with 0 for the leader.
    line.SetSiblingIndex(position);
    ProfileManager* profile = ProfileManager::Instance();
    const bool player = racer.IsPlayer();
    try {
        if (planeske) planeske->SetSkin(player ? "red" : "blue");
    } catch (const std::exception& e) {
        kLog.Error("{}", e.what());
    }
    if (player) {
        nameUser->Set(RacePlayerName());
        if (profile) {
            SetPicture(avt, profile->GetAvaAt(UserData::EXTRA_IN_INFO().ava));
            SetPicture(frame, profile->GetFrame(UserData::Info().frame));
        }
    } else {
        nameUser->Set(racer.nameUser);
        if (profile) {
            SetPicture(avt, profile->GetAvaAt(racer.avataUser));
            SetPicture(frame, profile->GetFrame(racer.frameUser));
        }
    }
    // This is the place in the list, counted from 0, and not racer.rank, which is the order of
    // finishing.
    rank = position;
    user = racer;
    // Places 0 to 2 have a badge, with looks "look-badge-0" to "look-badge-2"; from place 3 on the
    // badge is hidden.
    const bool medal = position < 3;
    badge->GetNode().SetActive(medal);
    if (medal)
        if (const SpriteFrame* sprite = LookOf(line, "look-badge-" + std::to_string(position))) badge->sprite = sprite;
    if (const SpriteFrame* back = LookOf(line, player ? "look-line-me" : "look-line-rival")) profileBgr->sprite = back;
    amountLevelWin->Set(std::to_string(racer.levelPass));
    plane->scale = {0, 0};
    // The plane pops up just in time for its flight. At position 2 the delay is 0.9 s and the
    // growth 0.5 s, ending at 1.4 s, which is when Fly has waited 1.0 + 0.4 s. Change these
    // numbers together with the waits in Fly.
    DoScale(*plane, 1.f, 0.5f).SetEase(Ease::OutBack).SetDelay(static_cast<float>(position) * 0.2f + 0.5f);
    flight_ = Start(Fly(Ref<LineUserRaceUI>(this), position, racer.levelPass, levelTarget));
}

// Static and holding a Ref, because the line may be destroyed during a wait. After a wait the Ref
// is asked again before the line is touched.
Routine LineUserRaceUI::Fly(Ref<LineUserRaceUI> self, int position, int levelPass, int levelTarget) {
    co_await Seconds(1.0);
    co_await Seconds(position * 0.2);
    LineUserRaceUI* line = self.TryGet();
    if (!line) co_return;
    const float f = Progress(levelPass, levelTarget);
    const float duration = 0.5f + 0.1f * f;
    const float start = line->sPos->position.x;
    line->plane->position.x = start;
    // Short of the target the plane stops part of the way. With 3 of 5 levels f is 0.6, so a start
    // at -300 and a finish at 400 give -300 + 700 * 0.6 = 120, reached in 0.56 s.
    if (levelPass < levelTarget) {
        DoMoveX(*line->plane, start + (line->fPos->position.x - start) * f, duration);
        co_return;
    }
    DoMoveX(*line->plane, kFinishX, duration);
    // A finisher's flight lasts 0.6 s, so the aura starts to show 0.1 s before the plane lands.
    co_await Seconds(0.5);
    if (!(line = self.TryGet())) co_return;
    Node& aura = line->aura->GetNode();
    aura.SetActive(true);
    line->aura->color.a = 0;
    FadeImage(*line->aura, 1.f, 0.2f);
    aura.scale = {0, 0};
    // The layout sizes the aura at its full glow, so it grows to its own scale.
    DoScale(aura, 1.f, 0.5f);
    aura.rotation = 0;
    // Loops without end, so it has to be killed explicitly, at the end of this routine or in
    // Reset.
    DoRotate(aura, -360, 4).SetEase(Ease::Linear).SetLoops(-1);
    DoMoveY(*line->badgeBox, line->sPosBadge->position.y - 50, 0.5f);
    co_await Seconds(1.0);
    if (!(line = self.TryGet())) co_return;
    FadeImage(*line->aura, 0.f, 0.2f);
    co_await DoScale(*line->badgeBox, 0.5f, 0.5f);
    if (!(line = self.TryGet())) co_return;
    Node& box = *line->badgeBox;
    Vec2 end = line->fPosBadge->position;
    // x and y run as two tweens of equal length, with the ease set on x; waiting for y therefore
    // covers both.
    DoMoveX(box, end.x, 0.5f).SetEase(Ease::OutQuart);
    co_await DoMoveY(box, end.y, 0.5f);
    if (!(line = self.TryGet())) co_return;
    // Ends the endless turn before the aura is hidden.
    KillTweens(line->aura->GetNode());
    line->aura->GetNode().SetActive(false);
}

void LineUserRaceUI::UpdateScore() {
    // Goes through the manager, using the id from the last SetUp; the labels on this line are not
    // touched here.
    if (RaceManger* race = RaceManger::instace()) race->UpdateRaceInfor(user.idUser, 1);
}

}  // namespace cv
