#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/math.h"

namespace cv {

// A bad rig file, a missing clip or skin: the message names the rig and what it lacks.
class RigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a key eases into the next one.
struct RigCurve {
    enum class Kind : uint8_t { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    // Control points of a cubic from (0,0) to (1,1), as in a CSS timing function.
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
    // Progress 0..1 between two keys to the blend factor 0..1.
    float Apply(float t) const;
};

// One key: up to four values (x y for translate and scale, the angle for rotate, r g b a for a colour).
struct RigKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0};
    RigCurve curve;
};

struct RigAttachmentKey {
    float time = 0;
    int attachment = -1;  // index into RigData::attachmentNames; -1 shows nothing
};

struct RigEventKey {
    float time = 0;
    std::string name;
};

struct RigBoneTimeline {
    enum class Property : uint8_t { Translate, Rotate, Scale };
    int bone = 0;
    Property property = Property::Translate;
    std::vector<RigKey> keys;  // by time
};

struct RigSlotTimeline {
    int slot = 0;
    std::vector<RigKey> colors;                 // r g b a
    std::vector<RigAttachmentKey> attachments;  // stepped by nature
};

struct RigClip {
    std::string name;
    float duration = 0;
    std::vector<RigBoneTimeline> bones;
    std::vector<RigSlotTimeline> slots;
    std::vector<RigEventKey> events;  // by time
};

struct RigBone {
    std::string name;
    int parent = -1;  // bones come after their parent
    Vec2 position;
    float rotation = 0;  // degrees, clockwise on screen
    Vec2 scale{1, 1};
};

struct RigSlot {
    std::string name;
    int bone = 0;
    int attachment = -1;  // at rest
    Color color = Color::White();
};

// What an attachment name shows in a skin: a sprite placed on the slot's bone.
struct RigAttachment {
    std::string sprite;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct RigSkin {
    std::string name;
    // Per slot, the attachments this skin supplies, by attachment index.
    std::vector<std::vector<std::pair<int, RigAttachment>>> slots;
    const RigAttachment* Find(int slot, int attachment) const;
};

// A rig as loaded: parts, their rest pose, skins and clips. Shared by every Rig that plays it.
struct RigData {
    std::string name;
    std::vector<RigBone> bones;
    std::vector<RigSlot> slots;  // in drawing order
    std::vector<std::string> attachmentNames;
    std::vector<RigSkin> skins;  // skins[0] is "default"
    std::vector<RigClip> clips;
    float defaultMix = 0.2f;

    const RigClip* FindClip(std::string_view clip) const;
    const RigSkin* FindSkin(std::string_view skin) const;
    int FindBone(std::string_view bone) const;
    int FindSlot(std::string_view slot) const;
    int FindAttachment(std::string_view attachment) const;

    // Reads the JSON format of data/rigs; errors name the rig and the part at fault.
    static std::shared_ptr<const RigData> Parse(const nlohmann::ordered_json& json, std::string name);
    static std::shared_ptr<const RigData> Load(const std::filesystem::path& file);
};

}  // namespace cv
