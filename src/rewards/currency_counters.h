#pragma once
#include <cstdint>
#include <string_view>

#include "core/bus/message_system.h"
#include "core/save/booster_type.h"
#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "rewards/currency_kinds.h"

namespace cv {

class Button;
class Text;

// An on-screen total of coins, tickets or spin tickets. It shows the saved total and hears two keys
// while active: the one without a parameter ("Player.UpdateCoinTextNoAction") writes the new total at
// once; the one with an action ("Player.UpdateCoinText") counts from the value it last counted to up
// (or down) to the saved total in one second, waits 0.25 s and runs the action. The count runs on the
// utility host, so it finishes when the counter's window closes, and it stops at a scene change. A new
// count replaces a running one, whose action then never runs; every active counter that hears the key
// runs the action once.
//
// The text is the node's "value" label and the tap the "plus" button unless set before the counter
// is made; a tap opens the shop on the counter's tab.
class CurrencyCounter : public Component {
public:
    Ref<Text> text;
    Ref<Button> btnClick;
    int32_t startValue = 0;  // where the next count starts
    RoutineHandle doCount;

    // The saved total, into the text. The next count's start stays.
    void UpdateTextNoAction();
    // Counts to the saved total, then runs the action (may be empty).
    void UpdateText(Action action);
    // The click sound, and the shop opened on this counter's tab.
    void OpenShop();

    virtual CurrencyExpense Expense() const = 0;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

protected:
    virtual bool OpensShop() const = 0;
    virtual ShopGroup Tab() const = 0;
    std::string_view KeyWithAction() const;
    std::string_view KeyNoAction() const;
    int32_t Total() const;

private:
    static Routine Count(Ref<CurrencyCounter> counter, Ref<Text> label, double from, double to, Action action);
};

// Coins; opens the shop's coin tab when `isToShop`.
class CoinUIBar : public CurrencyCounter {
public:
    bool isToShop = true;
    CurrencyExpense Expense() const override { return CurrencyExpense::Coin; }

protected:
    bool OpensShop() const override { return isToShop; }
    ShopGroup Tab() const override { return ShopGroup::Coin; }
};

// In spite of its name it shows spin tickets; a tap always opens the shop's video-free tab.
class TicketUIBar : public CurrencyCounter {
public:
    CurrencyExpense Expense() const override { return CurrencyExpense::SpinTicket; }

protected:
    bool OpensShop() const override { return true; }
    ShopGroup Tab() const override { return ShopGroup::SkipAds; }
};

// Any of the three currencies, chosen when it is made. With `updateCurrencyWhenStart` it writes the saved
// total each time it shows again (the next count's start stays).
class CurrencyUIBar : public CurrencyCounter {
public:
    explicit CurrencyUIBar(CurrencyExpense expense = CurrencyExpense::Coin) : currencyExpense(expense) {}

    const CurrencyExpense currencyExpense;
    bool directToShop = true;
    bool updateCurrencyWhenStart = true;

    CurrencyExpense Expense() const override { return currencyExpense; }
    void OnActivated() override;

protected:
    bool OpensShop() const override { return directToShop; }
    ShopGroup Tab() const override;
};

}  // namespace cv
