#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "platform/clock.h"

namespace cv {

class Node;

// The kind of a spin ticket. Only Normal is ever paid or spent; the stock does not depend on it.
enum class TicketType { Normal = 0, Vip = 1 };

// The lucky spin's lasting side: the player's spin tickets, the won levels counted towards the next one,
// the unlock level, and the marks kept in the preference store. One lives in the main scene for the
// whole run; its state is all in the store and the inventory, so a new copy goes on where the last one
// stopped.
class SpinController : public Component {
public:
    static constexpr std::string_view kRemoteKey = "Lucky_Spin";
    static constexpr std::string_view kStackLevel = "SpinStackLevel";
    static constexpr std::string_view kFirstSpin = "FirstSpin";
    static constexpr std::string_view kBeginSpinDay = "BeginSpinDay";
    static constexpr std::string_view kLastLogInSpinDay = "LastLogInSpinDay";
    static constexpr std::string_view kRewardedTicket = "RewardedTicket";
    static constexpr std::string_view kCanRefeshSpin = "CanRefeshSpin";
    static constexpr std::string_view kOpenedSpinFeature = "OpenedSpinFeature";
    static constexpr std::string_view kFirstTimeHasTicket = "FirstTimeHasTicket";

    // The very first spin costs nothing.
    bool freeFirstSpin = true;
    // The daily mark may be set even when the wheel was never opened.
    bool grantRewardNotRequiredUnlocked = false;
    // The unlock level and the won levels that earn one ticket, read again from "Lucky_Spin" before
    // every use, so a late fetch counts at once.
    int32_t A = 0;
    int32_t B = 10;

    // The first live copy of the run, or none.
    static SpinController* Instance();
    // Makes the controller in the main scene and tells the window manager how to make the wheel.
    static SpinController& Place(Node& main);
    // Runs after every change of the spin tickets: the badge and the spin-ticket labels follow it.
    Signal<>& UpdateAc();

    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    void LoadRemote();
    // One won level; every B of them pay a ticket.
    void AddStackLevel();
    // Adds (or, negative, spends) spin tickets and tells the counters.
    void AddTicket(TicketType type, int32_t amount);
    int32_t GetTicket(TicketType type = TicketType::Normal) const;
    int32_t StackLevel() const;
    void SetStackLevel(int32_t stack);
    bool IsFirstSpin() const;
    void SetFinishFirstFreeSpin();
    // The start of a run: the day's mark and the first and last start dates.
    void Init();
    bool IsFreeSpin(TicketType type) const;
    int32_t GetUnlockLevel();
    int32_t GetLimitStackLevel();
    // The first number of "Lucky_Spin" (read with "0,0"), or 3 when it is not a number.
    static int32_t GetLevelUnlocked();
    // The day the controller first started (1 January 1990 when it never did).
    static LocalTime BeginDay();
    static void SetOpenSpin();
    static int32_t GetSpinTime(TicketType type);
    static void AddSpinTime(TicketType type);
    static bool IsFirstHasTicket();
    static void SetFirstTimeHasTicket();

    static std::string SpinTimeKey(TicketType type);

private:
    // The grant and the shop tell the counters on the bus alone; the badge, the labels and an open wheel
    // follow that message too.
    void OnTicketsShown();
    bool duplicate_ = false;
    int32_t shownTickets_ = 0;
    std::string badRemote_;  // the last "Lucky_Spin" text that did not read, logged once
};

}  // namespace cv
