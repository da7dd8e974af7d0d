/*
 * Turns a JSON rig description into a RigData and answers lookups by name and curve queries on it.
 * Load reads the file and hands the JSON to Parse, which lets a Parser fill the new rig in a fixed
 * order: bones, slots, skins, clips. Each stage swaps names for indices into the lists built
 * before it, so the order cannot be changed freely. A broken rule or a JSON exception ends the
 * load as a RigError, and the half-filled rig is dropped.
 */
#include "engine/anim/rig_data.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace cv {

using Json = nlohmann::ordered_json;

// Stepped gives a blend factor of 0 for the whole span, so the earlier key's value holds until the
// next key takes over.
float RigCurve::Apply(float t) const {
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return 0;
        case Kind::Bezier:
            break;
    }
    // Solve x(u) = t for the curve parameter u by bisection (x is monotonic for 0 <= cx <= 1), then
    // read y(u). Sixteen halvings are finer than any frame can show.
    auto bezier = [](float p1, float p2, float u) {
        float v = 1 - u;
        // The cubic's end points are 0 and 1, so the term of the first vanishes and that of the
        // last is just u cubed. With p1 = 0, p2 = 1 and u = 0.5 this is 0 + 0.375 + 0.125 = 0.5.
        return 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u;
    };
    float lo = 0, hi = 1, u = t;
    // The interval shrinks to 1/65536, and u is left at the last midpoint. At t = 0 that is
    // 1/65536 rather than 0, so the ends of a Bezier are very close but not exact.
    for (int i = 0; i < 16; ++i) {
        u = (lo + hi) / 2;
        if (bezier(cx1, cx2, u) < t)
            lo = u;
        else
            hi = u;
    }
    // The y control points are not clamped, so the result can leave 0..1 and a curve may overshoot
    // its key.
    return bezier(cy1, cy2, u);
}

// The pointer leads into this skin's own storage and lasts only as long as that list is left
// alone. An attachment of -1 finds nothing, because the parser stores only indices from 0 upwards
// here.
const RigAttachment* RigSkin::Find(int slot, int attachment) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return nullptr;
    for (const auto& [index, value] : slots[static_cast<size_t>(slot)])
        if (index == attachment) return &value;
    return nullptr;
}

// A linear search that returns a pointer into clips, so it must not outlive the RigData. Null
// means there is no such clip.
const RigClip* RigData::FindClip(std::string_view clip) const {
    for (const RigClip& c : clips)
        if (c.name == clip) return &c;
    return nullptr;
}

const RigSkin* RigData::FindSkin(std::string_view skin) const {
    for (const RigSkin& s : skins)
        if (s.name == skin) return &s;
    return nullptr;
}

// The parser also calls this while bones is still growing. It then sees just the bones read so
// far, which is what enforces the order of parents before children.
int RigData::FindBone(std::string_view bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone) return static_cast<int>(i);
    return -1;
}

int RigData::FindSlot(std::string_view slot) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slot) return static_cast<int>(i);
    return -1;
}

// Names are unique because Intern searches here before it appends, so the first match is the only
// one.
int RigData::FindAttachment(std::string_view attachment) const {
    for (size_t i = 0; i < attachmentNames.size(); ++i)
        if (attachmentNames[i] == attachment) return static_cast<int>(i);
    return -1;
}

namespace {

// Fills the rig it is given in place and keeps no other state. The helpers report trouble through
// Fail, so code after a check can rely on it having passed.
class Parser {
public:
    explicit Parser(RigData& rig) : rig_(rig) {}

    // Being noreturn, it lets a function such as ParseCurve end in a call to it without a return
    // value.
    [[noreturn]] void Fail(const std::string& what) const {
        throw RigError(fmt::format("rig '{}': {}", rig_.name, what));
    }

    // Gives each distinct attachment name one index, shared by slots, skins and clips. In a fresh
    // rig "a", "b", "a" yield 0, 1, 0. Names are only ever appended, so an index handed out
    // earlier stays right. JSON null becomes -1, which means nothing is shown.
    int Intern(const Json& name) {
        if (name.is_null()) return -1;
        if (!name.is_string()) Fail("an attachment name must be a text or null");
        auto text = name.get<std::string>();
        int found = rig_.FindAttachment(text);
        if (found >= 0) return found;
        rig_.attachmentNames.push_back(text);
        return static_cast<int>(rig_.attachmentNames.size()) - 1;
    }

    // The where text is put in front of the message so that the author of the rig can find the bad
    // reference.
    int Bone(const std::string& name, std::string_view where) const {
        int index = rig_.FindBone(name);
        if (index < 0) Fail(fmt::format("{} names the unknown bone '{}'", where, name));
        return index;
    }

    int Slot(const std::string& name, std::string_view where) const {
        int index = rig_.FindSlot(name);
        if (index < 0) Fail(fmt::format("{} names the unknown slot '{}'", where, name));
        return index;
    }

    Color ParseColor(const Json& value, std::string_view where) const {
        Color color;
        // The type test comes first because get would throw on a value that is not a string. The
        // message uses dump, which can print a value of another type as well.
        if (!value.is_string() || !Color::Parse(value.get<std::string>(), color))
            Fail(fmt::format("{}: '{}' is not a colour like \"#rrggbb\" or \"#rrggbbaa\"", where, value.dump()));
        return color;
    }

    // A key without "curve" is linear. Whatever matches none of the three forms is an error rather
    // than a silent fallback.
    RigCurve ParseCurve(const Json& key, std::string_view where) const {
        RigCurve curve;
        auto found = key.find("curve");
        if (found == key.end() || *found == "linear") return curve;
        if (*found == "stepped") {
            curve.kind = RigCurve::Kind::Stepped;
            return curve;
        }
        if (found->is_array() && found->size() == 4) {
            curve.kind = RigCurve::Kind::Bezier;
            // The x values are forced into 0..1 because the bisection in RigCurve::Apply needs x
            // to rise steadily: an x1 of 1.4 becomes 1. The y values stay as written so that
            // curves can overshoot.
            curve.cx1 = std::clamp((*found)[0].get<float>(), 0.f, 1.f);
            curve.cy1 = (*found)[1].get<float>();
            curve.cx2 = std::clamp((*found)[2].get<float>(), 0.f, 1.f);
            curve.cy2 = (*found)[3].get<float>();
            return curve;
        }
        Fail(fmt::format("{}: curve {} is not \"linear\", \"stepped\" or [x1, y1, x2, y2]", where, found->dump()));
    }

    // Equal times are allowed, so a value can jump at one instant: 0, 0.5, 0.5 passes and 0, 0.5,
    // 0.4 fails. Callers rely on this check when they take the last key's time as the latest. It
    // is a template because colour and attachment keys are different types that both have a time.
    template <class Key>
    void CheckOrder(const std::vector<Key>& keys, std::string_view where) const {
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].time < 0) Fail(fmt::format("{}: a key has a negative time", where));
            if (i > 0 && keys[i].time < keys[i - 1].time) Fail(fmt::format("{}: keys are not in time order", where));
        }
    }

    std::vector<RigKey> ParseKeys(const Json& list, RigBoneTimeline::Property property, std::string_view where) {
        if (!list.is_array()) Fail(fmt::format("{} must be a list of keys", where));
        std::vector<RigKey> keys;
        for (const Json& key : list) {
            RigKey k;
            // A key without a time sits at 0, so it can be left out on the first key but fails the
            // order check after a later one.
            k.time = key.value("time", 0.f);
            k.curve = ParseCurve(key, where);
            switch (property) {
                case RigBoneTimeline::Property::Translate:
                    k.value[0] = key.value("x", 0.f);
                    k.value[1] = key.value("y", 0.f);
                    break;
                case RigBoneTimeline::Property::Rotate:
                    k.value[0] = key.value("angle", 0.f);
                    break;
                case RigBoneTimeline::Property::Scale:
                    // Scale falls back to 1 where translate falls back to 0, so a missing value
                    // changes nothing. A key with only "x": 2 gives (2, 1); a default of 0 would
                    // flatten the part.
                    k.value[0] = key.value("x", 1.f);
                    k.value[1] = key.value("y", 1.f);
                    break;
            }
            keys.push_back(k);
        }
        CheckOrder(keys, where);
        return keys;
    }

    RigAttachment ParseAttachment(const Json& value, std::string_view where) const {
        RigAttachment attachment;
        // The short form is a bare sprite name, which leaves the placement at the defaults of
        // RigAttachment. The object form can also move, turn and scale the sprite.
        if (value.is_string()) {
            attachment.sprite = value.get<std::string>();
            return attachment;
        }
        if (!value.is_object() || !value.contains("sprite"))
            Fail(fmt::format("{} must be a sprite name or an object with \"sprite\"", where));
        attachment.sprite = value.at("sprite").get<std::string>();
        attachment.position = {value.value("x", 0.f), value.value("y", 0.f)};
        attachment.rotation = value.value("rotation", 0.f);
        attachment.scale = {value.value("scaleX", 1.f), value.value("scaleY", 1.f)};
        return attachment;
    }

    // Needs the slot list to be complete, both to look up slot names and to size the skin.
    void ParseSkin(const std::string& skinName, const Json& body) {
        if (!body.is_object()) Fail(fmt::format("skin '{}' must map slots to attachments", skinName));
        RigSkin skin;
        skin.name = skinName;
        // One list per rig slot, even for slots the skin never mentions, so that a slot index is
        // valid in every skin.
        skin.slots.resize(rig_.slots.size());
        for (const auto& [slotName, attachments] : body.items()) {
            int slot = Slot(slotName, fmt::format("skin '{}'", skinName));
            if (!attachments.is_object())
                Fail(fmt::format("skin '{}', slot '{}' must map attachment names to sprites", skinName, slotName));
            for (const auto& [attachmentName, value] : attachments.items()) {
                // A skin may bring in attachment names that no slot uses at rest; they get their
                // index here, and a clip can switch to them.
                int index = Intern(attachmentName);
                skin.slots[static_cast<size_t>(slot)].emplace_back(
                    index, ParseAttachment(value, fmt::format("skin '{}', attachment '{}'", skinName, attachmentName)));
            }
        }
        // Run has already put an empty default skin at index 0, so this one replaces it instead of
        // being appended. Skins listed as "gold", "default", "blue" end up as default, gold, blue.
        if (skinName == "default")
            rig_.skins[0] = std::move(skin);
        else
            rig_.skins.push_back(std::move(skin));
    }

    // Bone and slot names must already be known, so clips are read last. The clip joins the rig
    // only once all of it has been accepted.
    void ParseClip(const std::string& clipName, const Json& body) {
        if (!body.is_object()) Fail(fmt::format("clip '{}' must be an object", clipName));
        RigClip clip;
        clip.name = clipName;
        std::string where = fmt::format("clip '{}'", clipName);
        // The latest key time over all bones, slots and events, used as the duration when the file
        // gives none.
        float lastKey = 0;
        if (auto bones = body.find("bones"); bones != body.end()) {
            for (const auto& [boneName, timelines] : bones->items()) {
                int bone = Bone(boneName, where);
                for (const auto& [propertyName, keys] : timelines.items()) {
                    RigBoneTimeline timeline;
                    timeline.bone = bone;
                    if (propertyName == "translate")
                        timeline.property = RigBoneTimeline::Property::Translate;
                    else if (propertyName == "rotate")
                        timeline.property = RigBoneTimeline::Property::Rotate;
                    else if (propertyName == "scale")
                        timeline.property = RigBoneTimeline::Property::Scale;
                    else
                        Fail(fmt::format("{}, bone '{}': unknown property '{}' (translate, rotate or scale)", where,
                                         boneName, propertyName));
                    timeline.keys = ParseKeys(keys, timeline.property,
                                              fmt::format("{}, bone '{}' {}", where, boneName, propertyName));
                    // ParseKeys has checked the order, so the last key is the latest one. An empty
                    // list has no back to read.
                    if (!timeline.keys.empty()) lastKey = std::max(lastKey, timeline.keys.back().time);
                    clip.bones.push_back(std::move(timeline));
                }
            }
        }
        if (auto slots = body.find("slots"); slots != body.end()) {
            for (const auto& [slotName, timelines] : slots->items()) {
                RigSlotTimeline timeline;
                timeline.slot = Slot(slotName, where);
                std::string slotWhere = fmt::format("{}, slot '{}'", where, slotName);
                if (auto colors = timelines.find("color"); colors != timelines.end()) {
                    for (const Json& key : *colors) {
                        RigKey k;
                        k.time = key.value("time", 0.f);
                        k.curve = ParseCurve(key, slotWhere);
                        // A key without a colour is white, so a fade can be written with "alpha"
                        // alone.
                        Color c = ParseColor(key.contains("color") ? key.at("color") : Json("#ffffff"), slotWhere);
                        // A separate alpha replaces the one in the colour text: "#ff000080" with
                        // "alpha": 1 ends with an alpha of 1.
                        if (key.contains("alpha")) c.a = key.at("alpha").get<float>();
                        k.value[0] = c.r, k.value[1] = c.g, k.value[2] = c.b, k.value[3] = c.a;
                        timeline.colors.push_back(k);
                    }
                    CheckOrder(timeline.colors, slotWhere);
                    if (!timeline.colors.empty()) lastKey = std::max(lastKey, timeline.colors.back().time);
                }
                if (auto attachments = timelines.find("attachment"); attachments != timelines.end()) {
                    for (const Json& key : *attachments) {
                        RigAttachmentKey k;
                        k.time = key.value("time", 0.f);
                        // A missing name is treated like an explicit null: Intern returns -1 and
                        // the slot shows nothing from this key on.
                        k.attachment = Intern(key.contains("name") ? key.at("name") : Json());
                        timeline.attachments.push_back(k);
                    }
                    CheckOrder(timeline.attachments, slotWhere);
                    if (!timeline.attachments.empty()) lastKey = std::max(lastKey, timeline.attachments.back().time);
                }
                clip.slots.push_back(std::move(timeline));
            }
        }
        if (auto events = body.find("events"); events != body.end()) {
            for (const Json& event : *events) {
                RigEventKey k;
                k.time = event.value("time", 0.f);
                k.name = event.at("name").get<std::string>();
                clip.events.push_back(std::move(k));
            }
            // In time order, keeping the file's order among events at one time (an insertion sort; the
            // lists are short).
            for (size_t i = 1; i < clip.events.size(); ++i)
                for (size_t j = i; j > 0 && clip.events[j].time < clip.events[j - 1].time; --j)
                    std::swap(clip.events[j], clip.events[j - 1]);
            if (!clip.events.empty()) lastKey = std::max(lastKey, clip.events.back().time);
        }
        // A given duration wins even if it is shorter than the keys: with the last key at 0.8,
        // "duration": 0.5 gives 0.5 and leaving it out gives 0.8. A clip without keys or a
        // duration lasts 0.
        clip.duration = body.value("duration", lastKey);
        if (clip.duration < 0) Fail(fmt::format("{} has a negative duration", where));
        rig_.clips.push_back(std::move(clip));
    }

    // Bones are required, while slots, skins and clips may be missing. Required fields are read
    // with at, whose exception Parse turns into a RigError.
    void Run(const Json& json) {
        if (!json.is_object()) Fail("the file must hold one object");
        rig_.defaultMix = json.value("mix", 0.2f);
        const Json& bones = json.at("bones");
        for (const Json& bone : bones) {
            RigBone b;
            b.name = bone.at("name").get<std::string>();
            if (rig_.FindBone(b.name) >= 0) Fail(fmt::format("two bones are named '{}'", b.name));
            // The parent is looked up before this bone is added, so it must stand earlier in the
            // file. A parent's index is therefore lower than its child's, and neither a bone that
            // is its own parent nor a cycle can occur.
            if (auto parent = bone.find("parent"); parent != bone.end() && !parent->is_null())
                b.parent = Bone(parent->get<std::string>(), fmt::format("bone '{}'", b.name));
            b.position = {bone.value("x", 0.f), bone.value("y", 0.f)};
            b.rotation = bone.value("rotation", 0.f);
            b.scale = {bone.value("scaleX", 1.f), bone.value("scaleY", 1.f)};
            rig_.bones.push_back(std::move(b));
        }
        // Must come before the slots, which fall back to bones[0] when they name no bone.
        if (rig_.bones.empty()) Fail("it has no bones");
        if (auto slots = json.find("slots"); slots != json.end()) {
            for (const Json& slot : *slots) {
                RigSlot s;
                s.name = slot.at("name").get<std::string>();
                if (rig_.FindSlot(s.name) >= 0) Fail(fmt::format("two slots are named '{}'", s.name));
                s.bone = Bone(slot.value("bone", rig_.bones[0].name), fmt::format("slot '{}'", s.name));
                // A slot without "attachment" shows the attachment of its own name, while an
                // explicit null leaves it empty at rest.
                s.attachment = Intern(slot.contains("attachment") ? slot.at("attachment") : Json(s.name));
                if (slot.contains("color")) s.color = ParseColor(slot.at("color"), fmt::format("slot '{}'", s.name));
                rig_.slots.push_back(std::move(s));
            }
        }
        // Sized after the last slot is read and added before the skins, since ParseSkin writes to
        // skins[0]. A rig without skins still has this one, with nothing in it.
        rig_.skins.push_back({"default", std::vector<std::vector<std::pair<int, RigAttachment>>>(rig_.slots.size())});
        if (auto skins = json.find("skins"); skins != json.end())
            for (const auto& [skinName, body] : skins->items()) ParseSkin(skinName, body);
        if (auto clips = json.find("clips"); clips != json.end())
            for (const auto& [clipName, body] : clips->items()) ParseClip(clipName, body);
    }

private:
    RigData& rig_;
};

}  // namespace

std::shared_ptr<const RigData> RigData::Parse(const Json& json, std::string name) {
    auto rig = std::make_shared<RigData>();
    // The name is set before parsing because both Fail and the handler below put it in their
    // messages.
    rig->name = std::move(name);
    try {
        Parser(*rig).Run(json);
    } catch (const nlohmann::json::exception& error) {
        throw RigError(fmt::format("rig '{}': {}", rig->name, error.what()));
    }
    return rig;
}

// A file that cannot be opened or is not valid JSON is reported by its path; errors in the content
// come from Parse and carry the rig's name.
std::shared_ptr<const RigData> RigData::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw RigError(fmt::format("rig file {} cannot be read", file.string()));
    Json json;
    try {
        json = Json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        throw RigError(fmt::format("rig file {}: {}", file.string(), error.what()));
    }
    // The rig is named after the file without folder or extension: rigs/screw.json becomes
    // "screw".
    return Parse(json, file.stem().string());
}

}  // namespace cv
