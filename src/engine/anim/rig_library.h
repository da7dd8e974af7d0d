#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/rig_data.h"

namespace cv {

class World;

// The rigs of a run, read once from the asset folder's rigs/ and shared by every Rig that plays them
// (a board holds dozens of screws, all on one file).
class RigLibrary {
public:
    // The world's library; the app sets its folder at start.
    static RigLibrary& Of(World& world);

    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    // "screw" reads rigs/screw.json the first time; a missing or damaged file is a RigError naming it.
    std::shared_ptr<const RigData> Get(std::string_view name);
    // Lets go of the rigs no Rig plays any more.
    void ReleaseUnused();
    size_t Count() const { return rigs_.size(); }

private:
    std::filesystem::path folder_;
    std::unordered_map<std::string, std::shared_ptr<const RigData>> rigs_;
};

}  // namespace cv
