/*
 * Finds a plate material by list and id and returns a copy, so a caller may alter its result
 * without touching the catalogue.
 */
#include "gameplay/board/texture_data.h"

#include "platform/log.h"

namespace cv::TextureColor {

namespace {
constexpr LogTag kLog{"board"};

const PlateMaterial* At(const std::vector<TextureStat>& lists, int list, int id) {
    if (list < 0 || static_cast<size_t>(list) >= lists.size() || id < 0) return nullptr;
    const auto& materials = lists[static_cast<size_t>(list)].materails;
    return static_cast<size_t>(id) < materials.size() ? &materials[static_cast<size_t>(id)] : nullptr;
}
}  // namespace

std::optional<PlateMaterial> TextureData::GetMaterial(TextureType type, int id) const {
    if (const PlateMaterial* material = At(textureTypeList, static_cast<int>(type), id)) return *material;
    kLog.Warn("not get id material");
    // Id 1 is the second material, so a Shape list holding just one still ends in nothing.
    if (const PlateMaterial* fallback = At(textureTypeList, static_cast<int>(TextureType::Shape), 1)) return *fallback;
    return std::nullopt;
}

}  // namespace cv::TextureColor
