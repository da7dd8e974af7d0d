/*
 * Ends a run or closes the whole window, and in both cases tells the listeners before the record
 * is saved or wiped, so a listener still finds it in place.
 */
#include "events/sky_rise/sky_rise_collectible.h"

#include "events/win_streak/win_streak_data_user.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {
constexpr LogTag kLog{"SkyRise"};
}

void SkyRiseCollectible::EndEvent() {
    // A second call stops here, because the first one left the end time empty.
    if (!info || !info->EndTime || info->EndTime->empty() || info->IsEnd) return;
    info->EventState = EventState::FinishSession;
    // The end mark stays false: a run is over when it has no end time.
    info->EndTime = "";
    info->Data = "";
    kLog.Info("Trigger turn off skyrise btn 1");
    OnEndEvent.Emit(IsWin());
    kLog.Info("Trigger turn off skyrise btn 2");
    SaveEventInfo();
    Log("End");
}

void SkyRiseCollectible::CloseEvent() {
    if (!info) return;
    if (!info->IsEnd) OnEndEvent.Emit(IsWin());
    OnCloseEvent.Emit();
    if (WinStreakDataUser::GetData().HasUnClaimGift()) {
        kLog.Info("Close sky rise");
        Prefs().SetInt(CHECK_REWARD_END_EVENT, 1);
    }
    ClearEventInfo();
    Log("Close");
}

}  // namespace cv
