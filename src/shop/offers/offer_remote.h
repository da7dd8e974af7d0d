#pragma once
#include <cstdint>

namespace cv {

// The remote values the offers read, with the shipped defaults when the remote service is not there.
namespace OfferRemote {

// How long a flash sale runs, in minutes.
int32_t FlashSaleMinutes();
// The coins of the shop's video button.
int32_t AdCoins();

}  // namespace OfferRemote

}  // namespace cv
