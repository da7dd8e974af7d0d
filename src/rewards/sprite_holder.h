#pragma once
#include <boost/describe/enum.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cv {

struct SpriteFrame;

// The ribbon over a reward window, by what the window presents.
enum class RibbonType : int { Reward = 0, NewItem = 1, SkyRise = 2, MasterPass = 3 };
BOOST_DESCRIBE_ENUM(RibbonType, Reward, NewItem, SkyRise, MasterPass)

// One ribbon: its image and the words written on it.
struct Ribbon {
    const SpriteFrame* sprite = nullptr;
    std::string title;
};

// The shared images of the reward windows; one lives in the main scene for the whole run.
class SpriteHolder : public Component {
public:
    static SpriteHolder* Instance();

    // Indexed by RibbonType.
    std::vector<Ribbon> ribbonTypes;

    // An empty ribbon for a type the table lacks.
    const Ribbon& GetRibbonType(RibbonType type) const;

    // data/rewards/ribbons.json: {"ribbons": [{"type": "Reward", "sprite": "kit/title_gold", "title":
    // "Reward!"}, ...]} in RibbonType order. Throws naming the file and the entry.
    void LoadTable(const std::filesystem::path& file);
    static std::filesystem::path DefaultTable();

    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace cv
