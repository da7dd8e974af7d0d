/*
 * Turns XML layouts into node trees. Instantiate loads the styles and a parsed, cached document,
 * and a Builder walks its elements: attributes are substituted, merged with styles and checked
 * against the element's kind, then written to a new node and its components. An include builds a
 * part file in a scope of its own, which carries the parameters and the slot contents. Faults
 * throw a LayoutError that names a place, which is why values travel with their source. Documents,
 * styles and settings hang on the current World.
 */
#include "engine/ui/layout.h"

#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "engine/anim/ease.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_blocker.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/spin.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

namespace cv {

namespace {

// Where layouts come from and how sprites are found, for one run: a lookup that outlived its asset
// store would point at nothing.
struct LayoutSettings {
    // The source tree's data/; the app points it at its installed data.
    std::filesystem::path root = CV_SOURCE_DATA;
    // May be empty: sprites then stay null, but their names are still recorded in SpriteUses.
    Layouts::SpriteLookup lookup;
};

std::filesystem::path& RootSetting() {
    return World::Current().Statics<LayoutSettings>().root;
}

Layouts::SpriteLookup& LookupSetting() {
    return World::Current().Statics<LayoutSettings>().lookup;
}

// One parsed file, kept with its text so offsets become line numbers.
struct Document {
    std::string file;  // as messages show it: "layouts/windows/message.xml"
    std::string text;
    std::vector<size_t> newlines;
    pugi::xml_document xml;

    int Line(const pugi::xml_node& node) const {
        ptrdiff_t offset = node.offset_debug();
        if (offset < 0) return 0;
        return static_cast<int>(std::upper_bound(newlines.begin(), newlines.end(), static_cast<size_t>(offset)) -
                                newlines.begin()) +
               1;
    }
    std::string Where(const pugi::xml_node& node) const { return fmt::format("{}:{}", file, Line(node)); }
};

// The source stays with the value because a merged set mixes places: a bad number that came from a
// style is reported at the style's line, not at the element that uses it.
struct Attr {
    std::string value;
    std::string source;  // file:line it came from
};
using Attrs = std::map<std::string, Attr, std::less<>>;

// Kept unresolved. Bases are only names until ApplyStyle looks them up, so a style may extend one
// that is declared further down.
struct Style {
    Attrs attrs;
    std::vector<std::string> bases;
    std::string source;
};

// Documents are shared so that a build in progress keeps the one it reads even when the cache is
// cleared. The XML nodes are handles into their document and must not outlive it.
struct Library {
    std::map<std::string, std::shared_ptr<Document>, std::less<>> documents;
    std::map<std::string, Style, std::less<>> styles;
    bool stylesLoaded = false;
    std::vector<Layouts::SpriteUse> spriteUses;
    // The name and place pairs already in spriteUses, so building a layout a second time does not
    // list its sprites again.
    std::set<std::pair<std::string, std::string>> seenSprites;
};

Library& Lib() {
    return World::Current().Statics<Library>();
}

// Being noreturn, this can be the last statement of a parser that returns a value.
[[noreturn]] void Fail(const std::string& where, const std::string& message) {
    throw LayoutError(fmt::format("{}: {}", where, message));
}

// `requestedAt` is the place that asked for the file, and a missing file is reported there; when
// it is empty, the file's own name is used. Bad XML is reported inside the file itself. A document
// enters the cache only after it has parsed, so a file that failed is read again on the next
// request.
std::shared_ptr<Document> Load(const std::string& file, const std::string& requestedAt) {
    Library& lib = Lib();
    if (auto it = lib.documents.find(file); it != lib.documents.end()) return it->second;
    auto doc = std::make_shared<Document>();
    doc->file = file;
    // Binary mode leaves the bytes as they are on disk, so the offsets that the line numbers rest
    // on are those of the file.
    std::ifstream in(Layouts::DataRoot() / file, std::ios::binary);
    if (!in) Fail(requestedAt.empty() ? file : requestedAt, fmt::format("no file {}", file));
    std::stringstream buffer;
    buffer << in.rdbuf();
    doc->text = buffer.str();
    for (size_t i = 0; i < doc->text.size(); ++i)
        if (doc->text[i] == '\n') doc->newlines.push_back(i);
    pugi::xml_parse_result result = doc->xml.load_buffer(doc->text.data(), doc->text.size());
    if (!result) {
        // Counts like Document::Line, but from the parser's error offset, since a failed parse
        // gives no node to ask.
        int line = static_cast<int>(std::upper_bound(doc->newlines.begin(), doc->newlines.end(),
                                                     static_cast<size_t>(result.offset)) -
                                    doc->newlines.begin()) +
                   1;
        Fail(fmt::format("{}:{}", file, line), fmt::format("bad XML: {}", result.description()));
    }
    lib.documents.emplace(file, doc);
    return doc;
}

void LoadStyles() {
    Library& lib = Lib();
    if (lib.stylesLoaded) return;
    lib.stylesLoaded = true;
    // Having no style file is allowed; a style attribute then fails where it is used.
    if (!std::filesystem::exists(Layouts::DataRoot() / "ui/styles.xml")) return;
    auto doc = Load("ui/styles.xml", {});
    for (pugi::xml_node el : doc->xml.document_element().children()) {
        if (el.type() != pugi::node_element) continue;
        if (std::string_view(el.name()) != "style") Fail(doc->Where(el), fmt::format("<{}> is not a style", el.name()));
        std::string name = el.attribute("name").value();
        if (name.empty()) Fail(doc->Where(el), "a style needs a name");
        if (lib.styles.count(name)) Fail(doc->Where(el), fmt::format("style '{}' is declared twice", name));
        Style style;
        style.source = doc->Where(el);
        for (pugi::xml_attribute a : el.attributes()) {
            std::string key = a.name();
            if (key == "name") continue;
            if (key == "style") {
                // Base names are split at white space and kept apart from the attributes, so
                // merging a style never overwrites the element's own "style" entry.
                std::istringstream words(a.value());
                for (std::string w; words >> w;) style.bases.push_back(w);
                continue;
            }
            // Style values do not go through Substitute, so a {name} written in a style stays as
            // text even when a part uses the style.
            style.attrs[key] = {a.value(), style.source};
        }
        lib.styles.emplace(name, std::move(style));
    }
}

// Merges a style into `out`, later writes winning: bases go in first, in their listed order, and
// the style's own attributes go over them. If `a` sets color and size and `b` sets color, bases "a
// b" give the size of `a` and the color of `b`.
void ApplyStyle(const std::string& name, const std::string& usedAt, Attrs& out, int depth) {
    Library& lib = Lib();
    auto it = lib.styles.find(name);
    if (it == lib.styles.end()) Fail(usedAt, fmt::format("no style '{}'", name));
    // Stops a cycle of bases. The depth runs from 0 to 8, so a chain of nine styles still resolves
    // and a tenth fails.
    if (depth > 8) Fail(usedAt, fmt::format("style '{}' extends itself", name));
    for (const std::string& base : it->second.bases) ApplyStyle(base, it->second.source, out, depth + 1);
    for (const auto& [key, attr] : it->second.attrs) out[key] = attr;
}

// ---- values ----

bool ParseFloat(std::string_view text, float& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole word must be used up: from_chars would read 12 out of "12px", but the leftover
    // letters make it a failure.
    return error == std::errc() && end == text.data() + text.size();
}

// Returns at least one number or throws, so the callers read v[0] without a check of their own.
std::vector<float> Floats(const std::string& key, const Attr& a) {
    std::vector<float> values;
    std::istringstream words(a.value);
    for (std::string w; words >> w;) {
        float f;
        if (!ParseFloat(w, f)) Fail(a.source, fmt::format("{}=\"{}\" is not a number", key, a.value));
        values.push_back(f);
    }
    if (values.empty()) Fail(a.source, fmt::format("{} is empty", key));
    return values;
}

float Number(const std::string& key, const Attr& a) {
    auto v = Floats(key, a);
    if (v.size() != 1) Fail(a.source, fmt::format("{}=\"{}\" takes one number", key, a.value));
    return v[0];
}

Vec2 Pair(const std::string& key, const Attr& a) {
    auto v = Floats(key, a);
    // One number serves both axes: scale="2" gives {2, 2}.
    if (v.size() == 1) return {v[0], v[0]};
    if (v.size() != 2) Fail(a.source, fmt::format("{}=\"{}\" takes one or two numbers", key, a.value));
    return {v[0], v[1]};
}

Padding Pad(const std::string& key, const Attr& a) {
    auto v = Floats(key, a);
    if (v.size() == 1) return {v[0], v[0], v[0], v[0]};
    // Two numbers are horizontal, then vertical: "10 20" gives 10 left and right, 20 top and
    // bottom.
    if (v.size() == 2) return {v[0], v[1], v[0], v[1]};
    if (v.size() == 4) return {v[0], v[1], v[2], v[3]};
    Fail(a.source, fmt::format("{}=\"{}\" takes 1, 2 or 4 numbers (left top right bottom)", key, a.value));
}

// The spelling has to match exactly; "True" or "on" fails instead of being read as false.
bool Bool(const std::string& key, const Attr& a) {
    if (a.value == "true" || a.value == "yes" || a.value == "1") return true;
    if (a.value == "false" || a.value == "no" || a.value == "0") return false;
    Fail(a.source, fmt::format("{}=\"{}\" is not true or false", key, a.value));
}

Color Colour(const std::string& key, const Attr& a) {
    Color c;
    if (!Color::Parse(a.value, c))
        Fail(a.source, fmt::format("{}=\"{}\" is not a colour (#rrggbb or #rrggbbaa)", key, a.value));
    return c;
}

// The option table also supplies the list in the error message, so an option added to a table
// shows up there by itself.
template <class E, size_t N>
E Choice(const std::string& key, const Attr& a, const std::pair<const char*, E> (&options)[N]) {
    for (const auto& [name, value] : options)
        if (a.value == name) return value;
    std::string known;
    for (const auto& option : options) known += std::string(known.empty() ? "" : ", ") + option.first;
    Fail(a.source, fmt::format("{}=\"{}\" is not one of: {}", key, a.value, known));
}

struct Preset {
    const char* name;
    Vec2 min, max, pivot;
};
// y grows downwards, so the bottom presets have y = 1. A preset sets the pivot along with the
// anchors: "bottom-right" lays the node's own lower right corner on the parent's. Where min and
// max differ, the node stretches on that axis.
constexpr Preset kAnchors[] = {
    {"top-left", {0, 0}, {0, 0}, {0, 0}},
    {"top", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"top-right", {1, 0}, {1, 0}, {1, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 1}, {0, 1}, {0, 1}},
    {"bottom", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"bottom-right", {1, 1}, {1, 1}, {1, 1}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"stretch-y", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
    {"stretch-top", {0, 0}, {1, 0}, {0.5f, 0}},
    {"stretch-bottom", {0, 1}, {1, 1}, {0.5f, 1}},
    {"stretch-left", {0, 0}, {0, 1}, {0, 0.5f}},
    {"stretch-right", {1, 0}, {1, 1}, {1, 0.5f}},
};

constexpr std::pair<const char*, LayoutAlign> kAligns[] = {{"start", LayoutAlign::Start},
                                                           {"center", LayoutAlign::Center},
                                                           {"end", LayoutAlign::End},
                                                           {"stretch", LayoutAlign::Stretch}};

// ---- which element takes which attribute ----

const std::set<std::string, std::less<>> kCommon = {
    "id",    "name",   "position", "size",     "anchor",        "anchor-min",   "anchor-max",
    "pivot", "margin", "scale",    "rotation", "active",        "sorting",      "style",
    "if",    "slot",   "grey",     "spin",     "ignore-layout", "sorting-layer"};
// A new attribute needs an entry in the fitting set and a reader in Builder. Without the entry
// Gather rejects it; without the reader it is accepted and does nothing.
const std::set<std::string, std::less<>> kGraphic = {"color", "raycast", "blend"};
const std::set<std::string, std::less<>> kImage = {
    "sprite", "mode", "fill", "fill-amount", "fill-from-end", "preserve-aspect", "pixels-per-unit", "native-size"};
const std::set<std::string, std::less<>> kText = {"text",          "font",   "font-size",     "align",        "valign",
                                                  "wrap",          "shrink", "min-font-size", "line-spacing", "outline",
                                                  "outline-width", "shadow", "upper"};
const std::set<std::string, std::less<>> kButton = {"interactable", "effect", "silent", "press-scale"};
const std::set<std::string, std::less<>> kLinear = {"gap", "padding", "align", "justify", "child-size", "fit"};
const std::set<std::string, std::less<>> kGrid = {"columns", "cell", "spacing", "padding", "align", "fit"};
const std::set<std::string, std::less<>> kScroll = {"direction",  "content",      "inertia",
                                                    "elasticity", "deceleration", "wheel-step"};
const std::set<std::string, std::less<>> kList = {"item", "item-size", "gap", "padding", "spare"};
const std::set<std::string, std::less<>> kInput = {"max-length", "placeholder", "placeholder-color", "value"};
const std::set<std::string, std::less<>> kGroup = {"alpha", "interactable", "blocks-raycasts"};

// A new kind also needs its tag in kKinds, a case in Allowed and a case in Builder::Element.
enum class Kind {
    Node,
    Image,
    Text,
    Button,
    Row,
    Column,
    Grid,
    Scroll,
    List,
    Input,
    Group,
    Mask,
    Dimmer,
    Blocker,
    Canvas,
    Slot
};

constexpr std::pair<const char*, Kind> kKinds[] = {
    {"node", Kind::Node},     {"image", Kind::Image},     {"text", Kind::Text},     {"button", Kind::Button},
    {"row", Kind::Row},       {"column", Kind::Column},   {"grid", Kind::Grid},     {"scroll", Kind::Scroll},
    {"list", Kind::List},     {"input", Kind::Input},     {"group", Kind::Group},   {"mask", Kind::Mask},
    {"dimmer", Kind::Dimmer}, {"blocker", Kind::Blocker}, {"canvas", Kind::Canvas}, {"slot", Kind::Slot}};

// Gather asks this about the merged attributes, so those from styles count too: a style that sets
// font-size cannot be used on an image.
bool Allowed(Kind kind, std::string_view key) {
    if (kCommon.count(key)) return true;
    auto in = [&](const auto& set) { return set.count(key) > 0; };
    switch (kind) {
        case Kind::Node:
            return false;
        case Kind::Image:
            return in(kGraphic) || in(kImage);
        case Kind::Text:
            return in(kGraphic) || in(kText);
        case Kind::Button:
            return in(kGraphic) || in(kImage) || in(kButton);
        case Kind::Row:
        case Kind::Column:
            return in(kLinear);
        case Kind::Grid:
            return in(kGrid);
        case Kind::Scroll:
            return in(kScroll);
        case Kind::List:
            return in(kScroll) || in(kList);
        case Kind::Input:
            return in(kGraphic) || in(kImage) || in(kText) || in(kInput);
        case Kind::Group:
            return in(kGroup);
        case Kind::Mask:
            return false;
        case Kind::Dimmer:
            return key == "color" || key == "sprite";
        case Kind::Blocker:
        case Kind::Canvas:
        case Kind::Slot:
            return false;
    }
    return false;
}

// ---- building ----

// Parameters and slot contents of the part being built, if any.
struct Scope {
    // Names the file and line in faults about elements built in this scope.
    const Document* doc = nullptr;
    // Null for a top-level layout, where braces are left in the text as written.
    const std::map<std::string, std::string, std::less<>>* params = nullptr;
    // The content for one slot. It is built with the scope it was written in, not the part's, so
    // its {names} and line numbers refer to the file that holds the include.
    struct Fill {
        std::vector<pugi::xml_node> children;
        const Scope* scope = nullptr;  // where the filling children were written
        // Set when a slot of this name is built; Include then reports the names that nothing took.
        bool used = false;
    };
    std::map<std::string, Fill, std::less<>>* slots = nullptr;
};

class Builder {
public:
    Node* Element(pugi::xml_node el, Node& parent, const Scope& scope, const Attrs* overrides = nullptr);

private:
    std::string Substitute(std::string_view value, const Scope& scope, const std::string& where) const;
    Attrs Gather(pugi::xml_node el, const Scope& scope, const Attrs* overrides, Kind kind);
    Node* Include(pugi::xml_node el, Node& parent, const Scope& scope);
    void Children(pugi::xml_node el, Node& parent, const Scope& scope);
    void Common(Node& node, const Attrs& attrs);
    const SpriteFrame* Sprite(const Attr& a);
    void ImageAttrs(Image& image, const Attrs& attrs, Node& node);
    void TextAttrs(Text& text, const Attrs& attrs);
    void GraphicAttrs(Graphic& graphic, const Attrs& attrs);
};

// Replaces {name} with the parameter's value. With count set to 5, "{count} of {0}" becomes "5 of
// {0}". Inserted values are not searched again, so braces inside a parameter survive. An opening
// brace without a closing one ends the search, and the rest is copied as it stands.
std::string Builder::Substitute(std::string_view value, const Scope& scope, const std::string& where) const {
    if (!scope.params || value.find('{') == std::string_view::npos) return std::string(value);
    std::string out;
    size_t i = 0;
    while (i < value.size()) {
        size_t open = value.find('{', i);
        if (open == std::string_view::npos) break;
        size_t close = value.find('}', open);
        if (close == std::string_view::npos) break;
        std::string_view key = value.substr(open + 1, close - open - 1);
        out.append(value.substr(i, open - i));
        // Only names are parameters; "{0}" stays for the code to fill.
        bool isName = !key.empty() && std::isalpha(static_cast<unsigned char>(key[0]));
        if (isName) {
            auto it = scope.params->find(key);
            if (it == scope.params->end()) Fail(where, fmt::format("the part has no parameter '{}'", key));
            out += it->second;
        } else {
            out.append(value.substr(open, close - open + 1));
        }
        i = close + 1;
    }
    out.append(value.substr(i));
    return out;
}

// Merges from weakest to strongest: the styles, the element's own attributes, then the overrides
// from an include. So a position given on an include beats the one on the part's root, and that
// one beats a position from a style.
Attrs Builder::Gather(pugi::xml_node el, const Scope& scope, const Attrs* overrides, Kind kind) {
    std::string where = scope.doc->Where(el);
    Attrs own;
    for (pugi::xml_attribute a : el.attributes()) own[a.name()] = {Substitute(a.value(), scope, where), where};
    if (overrides)
        for (const auto& [key, attr] : *overrides) own[key] = attr;
    Attrs all;
    if (auto it = own.find("style"); it != own.end()) {
        std::istringstream words(it->second.value);
        for (std::string name; words >> name;) ApplyStyle(name, it->second.source, all, 0);
    }
    for (const auto& [key, attr] : own) all[key] = attr;
    // Checked only after merging. The fault is reported at the attribute's own source, which for a
    // style is the style's line.
    for (const auto& [key, attr] : all)
        if (!Allowed(kind, key)) Fail(attr.source, fmt::format("<{}> takes no attribute '{}'", el.name(), key));
    return all;
}

const SpriteFrame* Builder::Sprite(const Attr& a) {
    Library& lib = Lib();
    // Recorded before the lookup, so that SpriteUses also lists names that turn out to be missing
    // and works when no lookup is set.
    if (lib.seenSprites.insert({a.value, a.source}).second) lib.spriteUses.push_back({a.value, a.source});
    const auto& lookup = LookupSetting();
    // Null is returned only here; with a lookup in place an unknown name throws.
    if (!lookup) return nullptr;
    const SpriteFrame* frame = lookup(a.value);
    if (!frame) Fail(a.source, fmt::format("no sprite '{}'", a.value));
    return frame;
}

// Writes the attributes that any element may carry. The order matters: the anchor preset comes
// before anchor-min, anchor-max and pivot, so these can adjust it, and margin comes after size and
// position, because it adds to both.
void Builder::Common(Node& node, const Attrs& attrs) {
    auto get = [&](std::string_view key) -> const Attr* {
        auto it = attrs.find(key);
        return it == attrs.end() ? nullptr : &it->second;
    };
    if (auto* a = get("id")) node.id = a->value;
    if (auto* a = get("name")) node.name = a->value;
    if (auto* a = get("anchor")) {
        const Preset* preset = nullptr;
        for (const Preset& p : kAnchors)
            if (a->value == p.name) preset = &p;
        if (!preset) {
            std::string known;
            for (const Preset& p : kAnchors) known += std::string(known.empty() ? "" : ", ") + p.name;
            Fail(a->source, fmt::format("anchor=\"{}\" is not one of: {}", a->value, known));
        }
        node.anchorMin = preset->min;
        node.anchorMax = preset->max;
        node.pivot = preset->pivot;
    }
    if (auto* a = get("anchor-min")) node.anchorMin = Pair("anchor-min", *a);
    if (auto* a = get("anchor-max")) node.anchorMax = Pair("anchor-max", *a);
    if (auto* a = get("pivot")) node.pivot = Pair("pivot", *a);
    if (auto* a = get("size")) node.size = Pair("size", *a);
    if (auto* a = get("position")) node.position = Pair("position", *a);
    if (auto* a = get("margin")) {
        // With pivot 0.5, left 10 and right 30, starting from size 0 and position 0, the width
        // becomes -40 and x becomes 10 * 0.5 - 30 * 0.5 = -10, which puts the edges 10 and 30
        // inside the parent.
        Padding m = Pad("margin", *a);
        // One stretched axis is enough. The margins of an axis that does not stretch are then
        // ignored.
        if (node.anchorMin.x == node.anchorMax.x && node.anchorMin.y == node.anchorMax.y)
            Fail(a->source, "margin needs a stretched anchor");
        // Inset the stretched rectangle: the pivot point moves with the uneven part of the margins.
        if (node.anchorMin.x != node.anchorMax.x) {
            node.size.x -= m.left + m.right;
            node.position.x += m.left * (1 - node.pivot.x) - m.right * node.pivot.x;
        }
        if (node.anchorMin.y != node.anchorMax.y) {
            node.size.y -= m.top + m.bottom;
            node.position.y += m.top * (1 - node.pivot.y) - m.bottom * node.pivot.y;
        }
    }
    if (auto* a = get("scale")) node.scale = Pair("scale", *a);
    if (auto* a = get("rotation")) node.rotation = Number("rotation", *a);
    if (auto* a = get("sorting")) {
        // The attribute's presence turns the override on, so sorting="0" is not the same as
        // leaving it out.
        node.overrideSorting = true;
        node.sortingOrder = static_cast<int>(Number("sorting", *a));
    }
    if (auto* a = get("sorting-layer")) node.sortingLayer = static_cast<int>(Number("sorting-layer", *a));
    if (auto* a = get("grey"); a && Bool("grey", *a)) node.Add<GreyOut>();
    if (auto* a = get("ignore-layout"); a && Bool("ignore-layout", *a)) node.Add<LayoutIgnore>();
    if (auto* a = get("spin")) node.Add<Spin>().degreesPerSecond = Number("spin", *a);
    if (auto* a = get("active")) node.SetActive(Bool("active", *a));
}

// Shared by images and texts. Keys it does not know are passed over: Gather has already refused
// the wrong ones, and the others belong to the caller.
void Builder::GraphicAttrs(Graphic& graphic, const Attrs& attrs) {
    for (const auto& [key, a] : attrs) {
        if (key == "color") graphic.color = Colour(key, a);
        if (key == "raycast") graphic.raycastTarget = Bool(key, a);
        if (key == "blend") {
            constexpr std::pair<const char*, BlendMode> modes[] = {
                {"normal", BlendMode::Normal}, {"additive", BlendMode::Additive}, {"multiply", BlendMode::Multiply}};
            graphic.blend = Choice(key, a, modes);
        }
    }
}

// Reads the node's anchors and may replace its size, so Common has to run first.
void Builder::ImageAttrs(Image& image, const Attrs& attrs, Node& node) {
    GraphicAttrs(image, attrs);
    bool nativeSize = false;
    // The map is walked in key order, so "fill" is handled before "mode" and a mode that is
    // written out wins over the Filled that "fill" sets.
    for (const auto& [key, a] : attrs) {
        // An empty name leaves a plain rectangle, so a part can have a sprite parameter that is
        // empty by default.
        if (key == "sprite" && !a.value.empty()) image.sprite = Sprite(a);
        if (key == "mode") {
            constexpr std::pair<const char*, Image::Mode> modes[] = {{"simple", Image::Mode::Simple},
                                                                     {"sliced", Image::Mode::Sliced},
                                                                     {"tiled", Image::Mode::Tiled},
                                                                     {"filled", Image::Mode::Filled}};
            image.mode = Choice(key, a, modes);
        }
        if (key == "fill") {
            constexpr std::pair<const char*, Image::FillMethod> methods[] = {
                {"horizontal", Image::FillMethod::Horizontal},
                {"vertical", Image::FillMethod::Vertical},
                {"radial", Image::FillMethod::Radial360}};
            image.fillMethod = Choice(key, a, methods);
            image.mode = Image::Mode::Filled;
        }
        if (key == "fill-amount") image.fillAmount = std::clamp(Number(key, a), 0.f, 1.f);
        if (key == "fill-from-end") image.fillFromEnd = Bool(key, a);
        if (key == "preserve-aspect") image.preserveAspect = Bool(key, a);
        if (key == "pixels-per-unit") image.pixelsPerUnit = Number(key, a);
        if (key == "native-size") nativeSize = Bool(key, a);
    }
    // A sprite without a size takes its own size, unless the node stretches.
    bool stretched = node.anchorMin.x != node.anchorMax.x || node.anchorMin.y != node.anchorMax.y;
    // native-size="true" wins even over a given size or stretched anchors.
    if (image.sprite && (nativeSize || (!attrs.count("size") && !stretched))) node.size = image.sprite->size;
    // A fill or a mode of its own wins over the sprite's nine slices.
    if (image.sprite && image.sprite->Sliced() && !attrs.count("mode") && !attrs.count("fill"))
        image.mode = Image::Mode::Sliced;
}

void Builder::TextAttrs(Text& text, const Attrs& attrs) {
    constexpr std::pair<const char*, Text::Align> aligns[] = {
        {"left", Text::Align::Left}, {"center", Text::Align::Center}, {"right", Text::Align::Right}};
    constexpr std::pair<const char*, Text::VAlign> valigns[] = {
        {"top", Text::VAlign::Top}, {"middle", Text::VAlign::Middle}, {"bottom", Text::VAlign::Bottom}};
    GraphicAttrs(text, attrs);
    for (const auto& [key, a] : attrs) {
        if (key == "font") text.font = a.value;
        if (key == "font-size") text.fontSize = Number(key, a);
        if (key == "align") text.align = Choice(key, a, aligns);
        if (key == "valign") text.valign = Choice(key, a, valigns);
        if (key == "wrap") text.wrap = Bool(key, a);
        if (key == "shrink") text.shrinkToFit = Bool(key, a);
        if (key == "min-font-size") text.minFontSize = Number(key, a);
        if (key == "line-spacing") text.lineSpacing = Number(key, a);
        if (key == "outline") text.outlineColor = Colour(key, a);
        if (key == "outline-width") text.outlineWidth = Number(key, a);
        if (key == "shadow") text.shadowOffset = Pair(key, a);
        if (key == "upper") text.upperCase = Bool(key, a);
    }
    // The text goes in after the loop, so the font, sizes and upper-case setting are in place when
    // Set runs.
    if (auto it = attrs.find("text"); it != attrs.end()) text.Set(it->second.value);
}

void Builder::Children(pugi::xml_node el, Node& parent, const Scope& scope) {
    for (pugi::xml_node child : el.children()) {
        // Comments and loose text between the tags are not elements and build nothing.
        if (child.type() != pugi::node_element) continue;
        Element(child, parent, scope);
    }
}

// Builds a part file in place of the include element. The include adds no node of its own; the
// part's root becomes the child of `parent`.
Node* Builder::Include(pugi::xml_node el, Node& parent, const Scope& scope) {
    std::string where = scope.doc->Where(el);
    std::string part = Substitute(el.attribute("part").value(), scope, where);
    if (part.empty()) Fail(where, "<include> needs a part");
    auto doc = Load("ui/" + part + ".xml", where);
    pugi::xml_node root = doc->xml.document_element();
    if (std::string_view(root.name()) != "part") Fail(doc->Where(root), "a part file holds one <part>");
    pugi::xml_node body = root.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
    if (!body) Fail(doc->Where(root), "the part is empty");

    // The part's attributes declare its parameters with their defaults; the include sets them, and
    // its node attributes (id, position, anchor...) apply to the part's root.
    std::map<std::string, std::string, std::less<>> params;
    // Defaults are taken as written. Only values given on the include are substituted, and with
    // the caller's scope, so a part can hand its own parameter on to a nested part with
    // title="{title}".
    for (pugi::xml_attribute a : root.attributes()) params[a.name()] = a.value();
    Attrs overrides;
    for (pugi::xml_attribute a : el.attributes()) {
        std::string key = a.name();
        // These are read elsewhere: "part" above, "if" in Element before it comes here, and "slot"
        // by an outer include whose content this one is.
        if (key == "part" || key == "slot" || key == "if") continue;
        std::string value = Substitute(a.value(), scope, where);
        // A declared parameter comes before a common attribute of the same name: if the part
        // declares "size", the value goes to its {size} and not to the root node.
        if (params.count(key)) {
            params[key] = value;
        } else if (kCommon.count(key) && key != "style") {
            overrides[key] = {value, where};
        } else {
            Fail(where, fmt::format("part '{}' takes no attribute '{}'", part, key));
        }
    }
    std::map<std::string, Scope::Fill, std::less<>> slots;
    for (pugi::xml_node child : el.children()) {
        if (child.type() != pugi::node_element) continue;
        // Children without a slot attribute go to "content"; several for the same slot keep their
        // written order.
        std::string slot = child.attribute("slot") ? child.attribute("slot").value() : "content";
        Scope::Fill& fill = slots[slot];
        fill.children.push_back(child);
        fill.scope = &scope;
    }
    // `inner` points at locals of this call. That holds because Element finishes the whole subtree
    // before it returns.
    Scope inner{doc.get(), &params, &slots};
    Node* made = Element(body, parent, inner, &overrides);
    // Messages about the part's root point at the screen that placed it.
    if (made) made->source = where;
    for (const auto& [name, fill] : slots)
        if (!fill.used)
            Fail(scope.doc->Where(fill.children.front()), fmt::format("part '{}' has no slot '{}'", part, name));
    return made;
}

// Builds one element and its subtree under `parent`, which owns the result. Returns null when "if"
// switches the element off. The order is fixed: condition, include, kind, attributes, then the
// node, its components and its children, so an unknown tag or attribute fails before the node is
// added.
Node* Builder::Element(pugi::xml_node el, Node& parent, const Scope& scope, const Attrs* overrides) {
    std::string where = scope.doc->Where(el);
    std::string_view tag = el.name();
    if (auto cond = el.attribute("if")) {
        std::string value = Substitute(cond.value(), scope, where);
        // Only an empty value, "false" and "0" switch an element off. As this comes first, the
        // attributes and children of such an element are not checked either. A part can write
        // if="{icon}" to drop an image when its icon parameter is empty.
        if (value.empty() || value == "false" || value == "0") return nullptr;
    }
    if (tag == "include") return Include(el, parent, scope);
    const Kind* kind = nullptr;
    for (const auto& [name, k] : kKinds)
        if (tag == name) kind = &k;
    if (!kind) {
        std::string known;
        for (const auto& option : kKinds) known += std::string(known.empty() ? "" : ", ") + option.first;
        Fail(where, fmt::format("unknown element <{}> (known: {}, include)", tag, known));
    }
    Attrs attrs = [&] {
        if (*kind != Kind::Slot) return Gather(el, scope, overrides, *kind);
        // A slot's own name is not a node attribute.
        Attrs all;
        for (pugi::xml_attribute a : el.attributes())
            if (std::string_view(a.name()) != "name") all[a.name()] = {Substitute(a.value(), scope, where), where};
        for (const auto& [key, attr] : all)
            if (!Allowed(Kind::Slot, key)) Fail(where, fmt::format("<slot> takes no attribute '{}'", key));
        return all;
    }();

    Node& node = parent.AddChild(std::string(tag));
    node.source = where;
    // Runs before the switch because the cases below read or replace the anchors and size it sets.
    Common(node, attrs);
    auto has = [&](std::string_view key) { return attrs.count(key) > 0; };
    // Looks the key up without a check, so ask `has` for the same key first.
    auto at = [&](std::string_view key) -> const Attr& { return attrs.find(key)->second; };

    switch (*kind) {
        case Kind::Node:
        case Kind::Slot:
            break;
        case Kind::Image:
            ImageAttrs(node.Add<Image>(), attrs, node);
            break;
        case Kind::Text:
            TextAttrs(node.Add<Text>(), attrs);
            break;
        case Kind::Button: {
            Image& face = node.Add<Image>();
            // Set before ImageAttrs, so raycast="false" on the element can still turn it off.
            face.raycastTarget = true;
            ImageAttrs(face, attrs, node);
            Button& button = node.Add<Button>();
            if (has("interactable")) button.interactable = Bool("interactable", at("interactable"));
            if (has("effect")) button.hasEffect = Bool("effect", at("effect"));
            if (has("silent")) button.silent = Bool("silent", at("silent"));
            if (has("press-scale")) button.pressScale = Number("press-scale", at("press-scale"));
            break;
        }
        case Kind::Row:
        case Kind::Column: {
            LinearLayout& layout = node.Add<LinearLayout>();
            layout.vertical = *kind == Kind::Column;
            if (has("gap")) layout.gap = Number("gap", at("gap"));
            if (has("padding")) layout.padding = Pad("padding", at("padding"));
            if (has("align")) layout.align = Choice("align", at("align"), kAligns);
            if (has("justify")) layout.justify = Choice("justify", at("justify"), kAligns);
            if (has("child-size")) layout.childSize = Pair("child-size", at("child-size"));
            if (has("fit")) {
                // Bit 1 is the width and bit 2 the height, so "both" is 3. The scroll directions
                // below are coded the same way, with vertical as bit 1.
                constexpr std::pair<const char*, int> fits[] = {{"none", 0}, {"width", 1}, {"height", 2}, {"both", 3}};
                int fit = Choice("fit", at("fit"), fits);
                layout.fitWidth = fit & 1;
                layout.fitHeight = fit & 2;
            }
            break;
        }
        case Kind::Grid: {
            GridLayout& grid = node.Add<GridLayout>();
            // Fractions are cut off and anything below 1 becomes 1, so "2.9" gives two columns and
            // "0" gives one.
            if (has("columns")) grid.columns = std::max(1, static_cast<int>(Number("columns", at("columns"))));
            if (has("cell")) grid.cell = Pair("cell", at("cell"));
            if (has("spacing")) grid.spacing = Pair("spacing", at("spacing"));
            if (has("padding")) grid.padding = Pad("padding", at("padding"));
            if (has("align")) grid.align = Choice("align", at("align"), kAligns);
            if (has("fit")) {
                constexpr std::pair<const char*, bool> fits[] = {{"none", false}, {"height", true}};
                grid.fitHeight = Choice("fit", at("fit"), fits);
            }
            break;
        }
        case Kind::Scroll:
        case Kind::List: {
            node.Add<Mask>();
            // The empty part of the viewport takes drags too.
            node.Add<InputBlocker>();
            ScrollView& scroll = node.Add<ScrollView>();
            if (has("direction")) {
                constexpr std::pair<const char*, int> directions[] = {{"vertical", 1}, {"horizontal", 2}, {"both", 3}};
                int d = Choice("direction", at("direction"), directions);
                scroll.vertical = d & 1;
                scroll.horizontal = d & 2;
            }
            if (has("inertia")) scroll.inertia = Bool("inertia", at("inertia"));
            if (has("elasticity")) scroll.elasticity = Number("elasticity", at("elasticity"));
            if (has("deceleration")) scroll.decelerationRate = Number("deceleration", at("deceleration"));
            if (has("wheel-step")) scroll.wheelStep = Number("wheel-step", at("wheel-step"));
            break;
        }
        case Kind::Input: {
            // The background is made only when asked for, and it alone takes color: the label gets
            // just the keys in kText, and color is not among them.
            if (has("sprite") || has("color")) {
                Image& back = node.Add<Image>();
                ImageAttrs(back, attrs, node);
            }
            node.Add<InputBlocker>();
            TextInput& input = node.Add<TextInput>();
            Node& labelNode = node.AddChild("label");
            labelNode.source = where;
            labelNode.anchorMin = {0, 0};
            labelNode.anchorMax = {1, 1};
            labelNode.size = {-40, 0};  // room for the frame's rim
            Text& label = labelNode.Add<Text>();
            label.shrinkToFit = true;
            Attrs textAttrs;
            // "text" is left out because the field shows its value or its placeholder, which are
            // set below.
            for (const auto& [key, a] : attrs)
                if (kText.count(key) && key != "text") textAttrs[key] = a;
            TextAttrs(label, textAttrs);
            if (has("max-length"))
                input.maxLength = std::max(1, static_cast<int>(Number("max-length", at("max-length"))));
            if (has("placeholder")) input.placeholder = at("placeholder").value;
            if (has("placeholder-color")) input.placeholderColor = Colour("placeholder-color", at("placeholder-color"));
            // The label is handed over before SetValue, so the field already has it when the first
            // value arrives.
            input.SetLabel(label);
            if (has("value")) input.SetValue(at("value").value);
            break;
        }
        case Kind::Group: {
            CanvasGroup& group = node.Add<CanvasGroup>();
            if (has("alpha")) group.alpha = std::clamp(Number("alpha", at("alpha")), 0.f, 1.f);
            if (has("interactable")) group.interactable = Bool("interactable", at("interactable"));
            if (has("blocks-raycasts")) group.blocksRaycasts = Bool("blocks-raycasts", at("blocks-raycasts"));
            break;
        }
        case Kind::Mask:
            node.Add<Mask>();
            break;
        case Kind::Dimmer: {
            Dimmer& dimmer = node.Add<Dimmer>();
            // Any anchor attribute from the element or its styles turns these defaults off, the
            // large size included.
            if (!has("anchor") && !has("anchor-min") && !has("anchor-max")) {
                node.anchorMin = {0, 0};
                node.anchorMax = {1, 1};
                // Past the safe area and the letterbox, whatever the screen's shape.
                node.size = {4000, 4000};
            }
            if (has("color")) dimmer.color = Colour("color", at("color"));
            if (has("sprite")) dimmer.sprite = Sprite(at("sprite"));
            break;
        }
        case Kind::Blocker:
            node.Add<InputBlocker>();
            break;
        case Kind::Canvas:
            node.Add<Raycaster>();
            if (!has("anchor") && !has("anchor-min") && !has("anchor-max")) {
                node.anchorMin = {0, 0};
                node.anchorMax = {1, 1};
            }
            break;
    }

    // Done after the switch because a scroll's content can only be chosen once its children exist.
    // For these kinds the children are built here and not in the last branch.
    if (*kind == Kind::Scroll || *kind == Kind::List) {
        ScrollView& scroll = *node.Get<ScrollView>();
        if (*kind == Kind::List) {
            if (el.first_child()) Fail(where, "<list> makes its own rows from its item layout");
            if (!has("item")) Fail(where, "<list> needs an item layout");
            Node& content = node.AddChild("content");
            content.source = where;
            scroll.SetContent(content);
            RecyclingList& list = node.Add<RecyclingList>();
            // The load below parses the item file and leaves it in the cache, but it does not
            // check the elements inside.
            list.itemLayout = at("item").value;
            // A wrong item layout shows now, not when the first row scrolls in.
            Load("layouts/" + list.itemLayout + ".xml", at("item").source);
            if (has("item-size")) list.itemSize = Number("item-size", at("item-size"));
            if (has("gap")) list.gap = Number("gap", at("gap"));
            if (has("padding")) list.padding = Number("padding", at("padding"));
            if (has("spare")) list.spare = static_cast<int>(Number("spare", at("spare")));
        } else {
            Children(el, node, scope);
            Node* content = nullptr;
            if (has("content")) {
                content = node.FindById(at("content").value);
                // The search may return the scroll itself when "content" names its own id, and a
                // scroll cannot be its own content.
                if (!content || content == &node)
                    Fail(at("content").source,
                         fmt::format("no node with id '{}' inside the scroll", at("content").value));
            } else if (!node.Children().empty()) {
                content = node.Children().front().get();
            } else {
                content = &node.AddChild("content");
                content->source = where;
            }
            scroll.SetContent(*content);
        }
        Node& content = *scroll.Content();
        if (content.source == where) {
            // A content node the scroll made itself lies along the viewport's start.
            content.anchorMin = {0, 0};
            // A vertical scroll gives {1, 0}: the content spans the width and its height stays
            // free. A horizontal one gives {0, 1}, spanning the height. With both directions the
            // anchors meet at the top left corner and neither side follows the viewport.
            content.anchorMax = scroll.vertical && !scroll.horizontal
                                    ? Vec2{1, 0}
                                    : Vec2{0, scroll.horizontal && !scroll.vertical ? 1.f : 0.f};
            content.pivot = {0, 0};
        }
    } else if (*kind == Kind::Slot) {
        // The slot's own children are built first and stay when the slot is filled; the include's
        // content is added after them.
        Children(el, node, scope);
        std::string name = el.attribute("name") ? el.attribute("name").value() : "content";
        // Null in a top-level layout, where a slot is just a node with its own children.
        if (scope.slots) {
            if (auto it = scope.slots->find(name); it != scope.slots->end()) {
                it->second.used = true;
                // Built with the scope of the include, so a <slot> among these children refers to
                // the outer part's slots and passes its content on.
                for (pugi::xml_node child : it->second.children) Element(child, node, *it->second.scope);
            }
        }
    } else {
        Children(el, node, scope);
    }
    return &node;
}

}  // namespace

// Documents already in the cache stay there; call ClearCache as well if files loaded earlier
// should come from the new root.
void Layouts::SetDataRoot(std::filesystem::path root) {
    RootSetting() = std::move(root);
}

std::filesystem::path Layouts::DataRoot() {
    return RootSetting();
}

void Layouts::SetSpriteLookup(SpriteLookup lookup) {
    LookupSetting() = std::move(lookup);
}

// Builds a layout by name and attaches it to `parent`, which then owns it. Throws LayoutError on a
// fault.
Node& Layouts::Instantiate(std::string_view name, Node& parent) {
    LoadStyles();
    std::string file = fmt::format("layouts/{}.xml", name);
    auto doc = Load(file, {});
    pugi::xml_node root = doc->xml.document_element();
    if (!root) Fail(file, "the layout is empty");
    // Built apart and attached only when whole, so a fault adds nothing and runs no hook.
    auto holder = std::make_unique<Node>("layout");
    // `doc` is held by this function for the whole build, so the bare pointer in the scope stays
    // valid. There are no parameters or slots at this level.
    Scope scope{doc.get(), nullptr, nullptr};
    Builder builder;
    Node* made = builder.Element(root, *holder, scope);
    // Element returns null for a root whose "if" is off, and a reference cannot stand for nothing,
    // so this is a fault.
    if (!made) Fail(doc->Where(root), "the layout's root is switched off by its 'if'");
    made->SetParent(parent);
    Node& node = *made;
    // Containers inside out, so a fitted child has its size before its parent places it.
    std::vector<LinearLayout*> linear;
    std::vector<GridLayout*> grids;
    std::vector<Component*> order;
    node.GetInChildren(order, true);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // Forced, so the children have their places when this returns and not only after the next
        // late update.
        if (auto* l = dynamic_cast<LinearLayout*>(*it)) l->Apply(true);
        if (auto* g = dynamic_cast<GridLayout*>(*it)) g->Apply(true);
    }
    return node;
}

// The list grows as layouts are built and is not emptied by ClearCache. The reference points into
// the current World's state, so copy the list if it is needed beyond that.
const std::vector<Layouts::SpriteUse>& Layouts::SpriteUses() {
    return Lib().spriteUses;
}

// Makes later builds read the files again; nodes already built stay as they are. The flag is reset
// together with the styles, since LoadStyles would otherwise return early and leave the set empty.
void Layouts::ClearCache() {
    Library& lib = Lib();
    lib.documents.clear();
    lib.styles.clear();
    lib.stylesLoaded = false;
}

}  // namespace cv
