/*
 * Hands out the pack links held in a world's statics, for a given world or the current one.
 */
#include "shop/offers/offer_pack_links.h"

#include "engine/scene/world.h"

namespace cv {

OfferPackLinks& OfferPackLinks::Of(World& world) {
    return world.Statics<OfferPackLinks>();
}

OfferPackLinks& OfferPackLinks::Current() {
    return Of(World::Current());
}

}  // namespace cv
