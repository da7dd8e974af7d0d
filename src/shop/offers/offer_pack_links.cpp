#include "shop/offers/offer_pack_links.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>

#include <string>

#include "engine/scene/world.h"

namespace cv {

BOOST_DESCRIBE_ENUM(OfferPackKind, NoAds, Special, Starter, Trainee, Time, Screw, Profestional, Master, FlashSale,
                    Coin_Pack_1, Coin_Pack_2, Coin_Pack_3, Coin_Pack_4, Coin_Pack_5, Coin_Pack_6, FreeSale,
                    Ticket_Pack_1, Ticket_Pack_2, Ticket_Pack_3, Ticket_Pack_4, Ticket_Pack_5, Ticket_Pack_6, Carpenter)

bool ParseOfferPackKind(std::string_view name, OfferPackKind& out) {
    return boost::describe::enum_from_string(std::string(name).c_str(), out);
}

OfferPackLinks& OfferPackLinks::Of(World& world) {
    return world.Statics<OfferPackLinks>();
}

OfferPackLinks& OfferPackLinks::Current() {
    return Of(World::Current());
}

}  // namespace cv
