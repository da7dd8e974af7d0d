/*
 * Slides a one-line toast in, holds it for about two seconds and slides it back. SetUp and
 * SetUpPriority word the message and Show starts the Toast routine; isShowing is set in Show and
 * cleared when the toast is back at its hidden place, which keeps two routines from moving it at
 * once.
 */
#include "events/race/notice_race_ui.h"

#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "events/race/race_entry.h"
#include "events/race/race_infor.h"

namespace cv {

void NoticeRaceUI::OnCreated() {
    Node& node = GetNode();
    rect = &node.Require("toast");
    posTarGet = &node.Require("toast-shown");
    posInit = &node.Require("toast-hidden");
    content = &Find<Text>("toast-text");
    rect->position = posInit->position;
}

void NoticeRaceUI::OnDestroyed() {
    // The routine shares ownership of the token, so it can still read it after this component is
    // gone.
    cancellTk->cancelled = true;
    if (rect) KillTweens(*rect);
}

void NoticeRaceUI::SetUp(const UserRace& user) {
    // A racer with id 0 gets no toast.
    if (user.idUser == 0 || isShowing) return;
    Show("Your opponet <color=#4B971D>" + RaceTrimmed(user.nameUser) +
         "</color> , has just claimed <color=#4B971D>Victory</color> in a match winthin the event "
         "<color=#4B971D>Zez Avez</color>");
}

void NoticeRaceUI::SetUpPriority(const UserRace& user) {
    if (user.idUser == 0 || isShowing) return;
    cancellTk->cancelled = true;
    // A cancelled token stays cancelled, so the next toast needs a new one or its wait would end
    // at once.
    cancellTk = std::make_shared<CancelToken>();
    Show("Your opponent <color=#4B971D>" + RaceTrimmed(user.nameUser) +
         "</color>, has completed the <color=#4B971D>Zez Avez</color> event");
}

void NoticeRaceUI::Show(std::string text) {
    isShowing = true;
    content->Set(std::move(text));
    Start(Toast(Ref<NoticeRaceUI>(this), cancellTk));
}

Routine NoticeRaceUI::Toast(Ref<NoticeRaceUI> self, std::shared_ptr<CancelToken> token) {
    KillTweens(*self->rect);
    // Unscaled tweens and real seconds keep the toast moving when game time is slowed or stopped.
    co_await DoMove(*self->rect, self->posTarGet->position, self->duration).SetEase(self->ease).SetUnscaled();
    if (!self.TryGet()) co_return;
    // Cut short when the wait is cancelled.
    for (double waited = 0; waited < 2 && !token->cancelled; waited += 0.1) co_await RealSeconds(0.1);
    if (!self.TryGet()) co_return;
    co_await DoMove(*self->rect, self->posInit->position, self->duration).SetEase(self->ease).SetUnscaled();
    if (NoticeRaceUI* toast = self.TryGet()) toast->isShowing = false;
}

}  // namespace cv
