/*
 * Loads the ribbon table and serves it to the reward windows, along with their links to the rest
 * of the game. The current holder and the links share one record per world: the holder enters
 * itself on creation and withdraws on destruction, while the links stay. A ribbon's position in
 * the table is its enum value, so loading enforces the order that lookup relies on.
 */
#include "rewards/sprite_holder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <boost/describe/enum_to_string.hpp>
#include <fstream>
#include <stdexcept>

#include "engine/assets/asset_store.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "rewards/reward_window_links.h"

namespace cv {
namespace {

constexpr LogTag kLog{"SpriteHolder"};

struct HolderStatics {
    Ref<SpriteHolder> instance;
    RewardWindowLinks links;
};

HolderStatics& Statics() {
    return World::Current().Statics<HolderStatics>();
}

}  // namespace

RewardWindowLinks& RewardWindowLinks::Of() {
    return Statics().links;
}

SpriteHolder* SpriteHolder::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<HolderStatics>().instance.TryGet() : nullptr;
}

// Registers before loading, so the holder can be found even when the table fails. Ribbons already
// present skip the load.
void SpriteHolder::OnCreated() {
    Statics().instance = Ref<SpriteHolder>(this);
    if (!ribbonTypes.empty()) return;
    try {
        LoadTable(DefaultTable());
    } catch (const std::exception& e) {
        // Windows then keep the ribbon their layout gives them.
        kLog.Error("{}", e.what());
    }
}

// Clears the slot only if it still names this holder; one created later may have taken it.
void SpriteHolder::OnDestroyed() {
    auto& statics = Statics();
    if (statics.instance == this) statics.instance.Reset();
}

// A negative type casts to a huge index, so the single bounds test covers it as well.
const Ribbon& SpriteHolder::GetRibbonType(RibbonType type) const {
    static const Ribbon kNone;
    auto index = static_cast<size_t>(type);
    return index < ribbonTypes.size() ? ribbonTypes[index] : kNone;
}

std::filesystem::path SpriteHolder::DefaultTable() {
    return Layouts::DataRoot() / "rewards" / "ribbons.json";
}

void SpriteHolder::LoadTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot read the ribbon table", file.string()));
    nlohmann::json table;
    try {
        table = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
    }
    // A missing key or a root that is no object yields a null value here, which then fails the
    // array test.
    const nlohmann::json& list =
        table.is_object() && table.contains("ribbons") ? table.at("ribbons") : nlohmann::json();
    if (!list.is_array()) throw std::runtime_error(fmt::format("{}: wants a list \"ribbons\"", file.string()));
    const AssetStore* store = AssetStore::Find();
    std::vector<Ribbon> ribbons;
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& row = list[i];
        RibbonType expected = static_cast<RibbonType>(i);
        // An index past the last enumerator has no name: a fifth row (i = 4) is refused, with
        // "(none)" in the message.
        const char* name = boost::describe::enum_to_string(expected, nullptr);
        if (!row.is_object() || !row.contains("type") || !row.at("type").is_string() || !name ||
            row.at("type").get<std::string>() != name)
            throw std::runtime_error(
                fmt::format("{}: ribbon {} must be \"{}\"", file.string(), i, name ? name : "(none)"));
        Ribbon ribbon;
        if (store && row.contains("sprite")) ribbon.sprite = store->TrySprite(row.at("sprite").get<std::string>());
        ribbon.title = row.value("title", "");
        ribbons.push_back(std::move(ribbon));
    }
    // Replaced only once each row has passed, so a throw leaves the earlier ribbons in place.
    ribbonTypes = std::move(ribbons);
}

}  // namespace cv
