#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace cv {

// Which row of a tier a claim belongs to: the free one, or the premium one.
enum class TypeMasterPass : int { Free = 0, MasterPass = 1 };

// The player's season pass: one record per thirty-day season, kept once per run and written whole
// under "MassterPassDataUser" at every change. The game state, the result screens, the home button and
// the pass window all read this one record.
class MassterPassDataUser {
public:
    static constexpr std::string_view kKey = "MassterPassDataUser";
    static constexpr int kSeasonDays = 30;

    int32_t levelCur = 0;    // the tier being filled: the number of tiers completed
    int32_t amountCard = 0;  // woods toward tier levelCur, the surplus of earlier tiers included
    int32_t sumAllCard = 0;  // every wood of the season
    int32_t bonusBankCoin = 0;
    std::string dateActive;  // when the premium pass was bought; "" until then
    std::string dateStart;   // when the season began
    std::string dateEnd;
    std::vector<int32_t> idGiftFreeHadReceived;
    std::vector<int32_t> idGiftVipHadReceived;

    // The run's record. The first call of a run reads the store (a missing or unreadable record is a
    // new season), replaces a season that ended by a new one, and saves; later calls return it as is,
    // so a season that ends while the game runs lasts until the next start.
    static MassterPassDataUser& GetData();
    // A new season starting now.
    static MassterPassDataUser Fresh();
    // Restarts the season's clock, keeping its progress.
    static void Reset();

    void Save() const;
    void IncCard(int32_t value);
    void IncLevel(int32_t cardRedundant);
    void ReciveGift(int32_t id, TypeMasterPass typeMasterPass);
    void ActiveMasterPass();
    bool isActiveMassterPass() const;
    // The same test without the trim: blanks alone count as bought.
    bool IsActiveMasterPass() const { return !dateActive.empty(); }
    bool HasReceived(int32_t id, TypeMasterPass typeMasterPass) const;
    // dateStart plus thirty days; now when dateStart does not read.
    LocalTime SeasonEnd() const;

    std::string ToText() const;
    // Throws on a text that is not a record.
    static MassterPassDataUser FromText(std::string_view text);
};

}  // namespace cv
