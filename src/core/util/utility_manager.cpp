/*
 * Turns numbers, months and reward amounts into display text, parses comma-separated integers, and
 * pays out rewards. Receive picks the save module by reward kind, changes it, and then announces
 * the change through MessageSystem, so displays are refreshed by events and not by direct calls.
 * The text helpers change no state; faulty input to the month and list helpers throws.
 */
#include "core/util/utility_manager.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_inventory_data.h"
#include "core/save/player_live_data.h"
#include "core/save/player_live_offer_data.h"

namespace cv {
namespace {

// "", "k", "M", "B", "T", "aa" ... "az", "ba" ... "bz": 57 entries.
const std::vector<std::string>& Suffixes() {
    // Built on the first call and kept for the run, so the returned reference stays valid.
    static const std::vector<std::string> table = [] {
        std::vector<std::string> t{"", "k", "M", "B", "T"};
        for (char first : {'a', 'b'})
            for (char second = 'a'; second <= 'z'; ++second) t.push_back(std::string{first, second});
        return t;
    }();
    return table;
}

// Hours are cut to whole ones: 60 and 119 both give "1h".
std::string MinutesOrHours(int value) {
    return value < 60 ? fmt::format("{}m", value) : fmt::format("{}h", value / 60);
}

}  // namespace

std::string UtilityManager::FormatNumber(double value) {
    auto n = static_cast<float>(std::trunc(value));
    const auto& suffix = Suffixes();
    size_t i = 0;
    // Dividing by 100, flooring and dividing by 10 cuts to one decimal without rounding up: 12345
    // becomes 123, then 12.3, so "12.3k". The limit is 10000 and not 1000, so 1000000 stops at
    // "1000k" and 10000000 takes a second step to "10M".
    while (i < suffix.size() && n >= 10000.f) {
        ++i;
        n = std::floor(n / 100.f) / 10.f;
    }
    // A whole result is printed without ".0".
    std::string text = n == std::floor(n) ? fmt::format("{:.0f}", n) : fmt::format("{:.1f}", n);
    // The loop can leave i one past the last entry, so the index is held at the last suffix.
    return text + suffix[std::min(i, suffix.size() - 1)];
}

std::string UtilityManager::GetMonthTitle(int month) const {
    if (month < 1 || month > 12) throw std::out_of_range(fmt::format("no month {}", month));
    // A copy, so the upper-casing leaves monthText as it is.
    std::string title = monthText[static_cast<size_t>(month - 1)];
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return title;
}

std::vector<int> UtilityManager::ConvertArrayByString(const std::string& text) {
    std::vector<int> numbers;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Blanks around a number are allowed, as a decimal parse allows them.
        size_t first = piece.find_first_not_of(" \t");
        size_t last = piece.find_last_not_of(" \t");
        // A view into `piece`, so it is valid only within this pass of the loop. A blank piece
        // gives an empty view, which is refused below; so "", "1,,2" and "1," all throw.
        std::string_view digits =
            first == std::string::npos ? std::string_view{} : std::string_view(piece).substr(first, last - first + 1);
        // from_chars takes a minus sign but no plus, so a leading plus is removed here: "+4" gives
        // 4.
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        int number = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Reaching the end of the digits is required, or "3x" would pass as 3; a number too large
        // for int is refused through the error code.
        if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
            throw std::invalid_argument(fmt::format("\"{}\" is not a whole number (in \"{}\")", piece, text));
        numbers.push_back(number);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return numbers;
}

std::string UtilityManager::ConvertRewardValue(RewardType type, int value) {
    switch (type) {
        case RewardType::SpinTicket:
        case RewardType::Coin:
            return fmt::format("x{}", value);
        case RewardType::LiveUnlimit:
            return MinutesOrHours(value);
        // Callers get an empty text here, while ConvertBrennicRewardValue falls back to "x" and
        // the value.
        default:
            return {};
    }
}

std::string UtilityManager::ConvertBrennicRewardValue(BrennicRewardType type, int value) {
    if (type == BrennicRewardType::UnlimitedLife) return MinutesOrHours(value);
    return fmt::format("x{}", value);
}

void UtilityManager::Receive(const BrennicRewardData& data) {
    // Looked up on use, so kinds that do not touch the inventory never ask for its module.
    auto inventory = []() -> PlayerInventoryData& { return DataPlayer::GetModule<PlayerInventoryData>(); };
    switch (data.rewardType) {
        case BrennicRewardType::Coin:
            inventory().AddCoin(data.value);
            MessageSystem::TriggerEvent(MessageKey::Player::UpdateCoinTextNoAction);
            break;
        case BrennicRewardType::Replay:
            inventory().AddBooster(BoosterType::Replay, data.value);
            break;
        case BrennicRewardType::AddTime:
            inventory().AddBooster(BoosterType::MoreTime, data.value);
            break;
        case BrennicRewardType::Unscrew:
            inventory().AddBooster(BoosterType::Unscrew, data.value);
            break;
        case BrennicRewardType::Undo:
            inventory().AddBooster(BoosterType::Undo, data.value);
            break;
        case BrennicRewardType::AddHole:
            inventory().AddBooster(BoosterType::MoreHole, data.value);
            break;
        case BrennicRewardType::SpinTicket:
            inventory().AddSpinTicket(data.value);
            MessageSystem::TriggerEvent(MessageKey::Player::UpdateSpinTicketTextNoAction);
            break;
        case BrennicRewardType::Life:
            DataPlayer::GetModule<PlayerLiveData>().AddLive(false, data.value);
            // The event follows the change, so a listener that reads the lives on hearing it finds
            // the new amount; the other cases keep the same order.
            MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup, false);
            break;
        case BrennicRewardType::UnlimitedLife:
            DataPlayer::GetModule<PlayerLiveOfferData>().AddMoreTimeUnlimitLive(data.value);
            MessageSystem::TriggerEvent(MessageKey::UI::UpdateLiveGroup, true);
            break;
        case BrennicRewardType::Ticket:
            inventory().AddTicket(data.value);
            MessageSystem::TriggerEvent(MessageKey::Player::UpdateTicketTextNoAction);
            break;
        default:
            // Paid by the feature that owns the kind.
            break;
    }
}

}  // namespace cv
