#pragma once
#include <boost/describe/enum.hpp>

namespace cv {

// Which counter of a currency group a reward flies to.
enum class CurrencyType : int { SpinTicket = 0, Live = 1, Coin = 2, Ticket = 3, None = 4 };
BOOST_DESCRIBE_ENUM(CurrencyType, SpinTicket, Live, Coin, Ticket, None)

// Which counters a window's currency bar shows; carried by "UI.ShowCurrencyGroup", which windows send
// as they open and nothing needs to answer.
enum class CurrencyExist : int { All = 0, Multiple = 1, Single = 2 };

// The shop's tabs, as a counter's tap opens them.
enum class ShopGroup : int { Bundles = 0, SkipAds = 1, Coin = 2 };

}  // namespace cv
