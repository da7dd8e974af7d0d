/*
 * Keeps one catalogue pointer in the World's statics, null at first, and returns it by reference
 * so that it can be set.
 */
#include "services/consent/product_catalogue.h"

#include "engine/scene/world.h"

namespace cv {

namespace {
struct CatalogueStatics {
    const ProductCatalogue* catalogue = nullptr;
};
}  // namespace

const ProductCatalogue*& ProductCatalogue::Current() {
    return World::Current().Statics<CatalogueStatics>().catalogue;
}

}  // namespace cv
