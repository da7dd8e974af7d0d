// Commands over one layout at a time: load, validate, mirror, arrange, add, save, export; and the
// batch check of a folder.
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "command.h"
#include "gameplay/authoring/layout_text.h"
#include "gameplay/authoring/level_builder_flip.h"
#include "gameplay/authoring/level_export.h"
#include "gameplay/board/key_brennic.h"
#include "tool_scene.h"

namespace cv::levels {
namespace {

// Taking the option out of args matters as much as its value: callers count what is left, so it
// must run before they check args.size(). Without --folder the result is empty, and the choice of
// folder is left to ParseLayoutName.
std::optional<std::filesystem::path> FolderOption(std::vector<std::string>& args) {
    auto folder = TakeOption(args, "--folder");
    return folder ? std::optional<std::filesystem::path>(*folder) : std::nullopt;
}

// Turns the remaining arguments into layout names. Fewer than `least` of them throws, so a command
// called with no layout reports it instead of succeeding over nothing. All names are parsed before
// the caller works on the first one. Options of the command's own must be taken out beforehand, or
// they would be read as layouts.
std::vector<LayoutName> Layouts(std::vector<std::string>& args, size_t least = 1) {
    auto folder = FolderOption(args);
    if (args.size() < least) throw std::runtime_error("which layout? (a number or a Level_N.json file)");
    std::vector<LayoutName> layouts;
    layouts.reserve(args.size());
    for (const std::string& arg : args) layouts.push_back(ParseLayoutName(arg, folder));
    return layouts;
}

// Needs a builder that already holds a level, since builder.level is dereferenced unchecked. It
// reads the live pieces of that level, not the file, so after an add the new piece is counted too.
std::string Summary(LevelBuilder& builder) {
    Level& level = *builder.level;
    // The ordered map lists the layers from the lowest value up, and a layer without plates gets
    // no entry. With no plates at all the text in brackets becomes "none".
    std::map<int, int> perLayer;
    for (const Ref<Shape>& shape : level.shapes) ++perLayer[LayerValue(shape->layer)];
    int locked = 0, ads = 0, depth = 0;
    for (const Ref<Screw>& screw : level.screws) locked += screw->screwType != ScrewType::None;
    for (const Ref<Hole>& hole : level.holes) {
        ads += hole->requestAd;
        depth += hole->type == HoleType::Depth;
    }
    std::string layers;
    for (auto [layer, count] : perLayer)
        layers += fmt::format("{}{} {}", layers.empty() ? "" : ", ",
                              PhysicalLayerName(static_cast<PhysicalLayer>(layer)), count);
    return fmt::format("{}: {}, {} plates ({}), {} screws ({} locked), {} holes ({} deep, {} ad-locked)",
                       level.GetNode().name, boost::describe::enum_to_string(builder.levelType, "?"),
                       level.shapes.size(), layers.empty() ? "none" : layers, level.screws.size(), locked,
                       level.holes.size(), depth, ads);
}

// A layout that fails to load is counted and skipped, so the others are still summed up; the exit
// code is 1 if at least one failed.
int Load(const std::vector<std::string>& given) {
    UseConsoleLog();
    auto args = given;
    ToolScene tool(LevelsFolder());
    int failed = 0;
    for (const LayoutName& layout : Layouts(args)) {
        if (!tool.Load(layout)) {
            ++failed;
            continue;
        }
        std::printf("%s\n", Summary(tool.Builder()).c_str());
    }
    return failed ? 1 : 0;
}

// Gathers faults from two places, the record that was read and the level built from it, and prints
// them as one list per layout. One bad layout does not stop the run, but it makes the exit code 1.
int Validate(const std::vector<std::string>& given) {
    UseConsoleLog();
    auto args = given;
    ToolScene tool(LevelsFolder());
    int failed = 0;
    for (const LayoutName& layout : Layouts(args)) {
        if (!tool.Load(layout)) {
            ++failed;
            continue;
        }
        LevelBuilder& builder = tool.Builder();
        std::vector<std::string> faults;
        // The null test comes first because LayoutProblem takes the record by dereference. It
        // yields at most one problem, while the builder's own list below can add several.
        if (!builder.levelData)
            faults.emplace_back("no layout data was read");
        else if (auto problem = LayoutProblem(*builder.levelData, tool.catalogues))
            faults.push_back(*problem);
        // This has to run before builder.faults is read on the next line, as the list is taken as
        // the outcome of this check. A layout passes only when the verdict is true and no fault
        // was gathered from either source.
        bool valid = builder.IsValidLevel();
        faults.insert(faults.end(), builder.faults.begin(), builder.faults.end());
        if (valid && faults.empty()) {
            std::printf("%s: valid\n", layout.Name().c_str());
            continue;
        }
        ++failed;
        std::printf("%s: %zu fault%s\n", layout.Name().c_str(), faults.size(), faults.size() == 1 ? "" : "s");
        for (const std::string& fault : faults) std::printf("  %s\n", fault.c_str());
    }
    return failed ? 1 : 0;
}

// Loads a layout, turns its pieces over in memory and saves once at the end, so an error on the
// way leaves the file as it was. Both options are taken out first, which leaves exactly two
// arguments, the layout and the axis.
int Mirror(const std::vector<std::string>& given) {
    UseConsoleLog();
    auto args = given;
    auto out = TakeOption(args, "--out");
    auto folder = FolderOption(args);
    if (args.size() != 2 || (args[1] != "x" && args[1] != "y" && args[1] != "angle"))
        throw std::runtime_error("mirror LAYOUT x|y|angle [--out N]");
    LayoutName layout = ParseLayoutName(args[0], folder);
    ToolScene tool(layout.folder);
    if (!tool.Load(layout)) return 1;
    LevelBuilder& builder = tool.Builder();
    Level& level = *builder.level;
    const std::string& how = args[1];
    // Works on plates, screws and holes alike, as it needs only the piece's node. The flip
    // component is reused when the node has one and added when it does not, so a piece does not
    // collect a second one here.
    auto flip = [&](Component& piece) {
        LevelBuilderFlip& mirror = piece.GetNode().Get<LevelBuilderFlip>() ? *piece.GetNode().Get<LevelBuilderFlip>()
                                                                           : piece.GetNode().Add<LevelBuilderFlip>();
        if (how == "x") mirror.FlipXPosition();
        if (how == "y") mirror.FlipYPosition();
        if (how == "angle") mirror.FlipAngle();
    };
    for (const Ref<Shape>& shape : level.shapes) flip(*shape);
    // With "angle" only the plates change; screws and holes are left where they are.
    if (how != "angle") {
        for (const Ref<Screw>& screw : level.screws) {
            flip(*screw);
            // A key lies relative to its screw: its offset turns over with the board.
            if (screw->key) {
                // With "x", a key at (2, -1) from its screw moves to (-2, -1); with "y" it moves
                // to (2, 1). A reflection across either axis also reverses the sense of rotation,
                // so a key turned by 30 ends at -30 in both cases.
                Node& key = screw->key->GetNode();
                if (how == "x") key.position.x = -key.position.x;
                if (how == "y") key.position.y = -key.position.y;
                key.rotation = -key.rotation;
            }
        }
        for (const Ref<Hole>& hole : level.holes) flip(*hole);
    }
    // Set after loading, so the layout is read under its own number and saved under N. Without
    // --out the builder keeps the index it has.
    if (out) builder.levelIndex = ParseInt(*out, "--out");
    if (!builder.SaveLevel()) return 1;
    std::printf("%s mirrored (%s) into Level_%d\n", layout.Name().c_str(), how.c_str(), builder.levelIndex);
    return 0;
}

// Each layout gets a scene of its own, because the names given may lie in different folders.
int Arrange(const std::vector<std::string>& given) {
    UseConsoleLog();
    auto args = given;
    int failed = 0;
    for (const LayoutName& layout : Layouts(args)) {
        ToolScene tool(layout.folder);
        if (!tool.Load(layout)) {
            ++failed;
            continue;
        }
        LevelBuilder& builder = tool.Builder();
        // Must come before the loop, which reports the groups as this call leaves them. Groups
        // without a plate are skipped, and numbers are printed from 1: the group at index 2 with
        // quantity 4 appears as "3:4".
        builder.ArrangeObject();
        std::string groups;
        for (size_t i = 0; i < builder.shapeGroups.size(); ++i)
            if (builder.shapeGroups[i].IsContainShape())
                groups += fmt::format(" {}:{}", i + 1, builder.shapeGroups[i].quantity);
        std::printf("%s: plates by layer%s\n", layout.Name().c_str(), groups.empty() ? " none" : groups.c_str());
    }
    return failed ? 1 : 0;
}

// add LAYOUT plate TYPE LAYER X Y | screw X Y | hole X Y, with options for the rest of the record.
int Add(const std::vector<std::string>& given) {
    // The work goes in three steps: read the arguments into one record, load the layout or begin a
    // new one, then create the piece and save. The options are taken out first, so that only the
    // positional words remain to be counted.
    UseConsoleLog();
    auto args = given;
    auto folder = FolderOption(args);
    auto angle = TakeOption(args, "--angle");
    auto scale = TakeOption(args, "--scale");
    auto partial = TakeOption(args, "--partial");
    auto color = TakeOption(args, "--color");
    auto sprite = TakeOption(args, "--sprite");
    auto lock = TakeOption(args, "--lock");
    auto key = TakeOption(args, "--key");
    auto layer = TakeOption(args, "--layer");
    bool depth = TakeFlag(args, "--depth");
    bool ad = TakeFlag(args, "--ad");
    if (args.size() < 2) throw std::runtime_error("add LAYOUT plate|screw|hole ...");
    LayoutName layout = ParseLayoutName(args[0], folder);
    std::string kind = args[1];
    std::vector<std::string> rest(args.begin() + 2, args.end());

    // Splits at the first comma: "1.5,2" gives x 1.5 and y 2. `what` is the option's name, used in
    // the error text.
    auto pair = [](const std::string& text, const std::string& what) {
        auto comma = text.find(',');
        if (comma == std::string::npos) throw std::runtime_error(what + " is X,Y");
        return Vec2{ParseFloat(text.substr(0, comma), what), ParseFloat(text.substr(comma + 1), what)};
    };

    // The whole piece is read before the layout is touched, so a mistyped argument changes nothing.
    std::optional<ShapeData> plate;
    // Exactly one of the three records is filled, according to `kind`; an unknown kind throws. The
    // creation step further down relies on this.
    std::optional<ScrewData> screw;
    std::optional<HoleData> hole;
    if (kind == "plate") {
        if (rest.size() != 4) throw std::runtime_error("add LAYOUT plate TYPE LAYER X Y [--angle D] [--scale S]");
        ShapeData& record = plate.emplace();
        auto type = ShapeTypeFromName(rest[0]);
        if (!type) throw std::runtime_error("no outline \"" + rest[0] + "\" (names are case-sensitive)");
        record.type = *type;
        record.layer = ParseLayer(rest[1]);
        // Layer 0 is the board: the game builds no layout with a plate there.
        if (record.layer == PhysicalLayer::Layer_0) throw std::runtime_error("a plate lies on a layer 1 to 13, not 0");
        record.position = {ParseFloat(rest[2], "X"), ParseFloat(rest[3], "Y"), 0};
        record.angle.z = angle ? ParseFloat(*angle, "--angle") : 0;
        record.partialScale = partial ? pair(*partial, "--partial") : Vec2{1, 1};
        // The uniform scale multiplies the partial one, which is also kept by itself in the
        // record. For example --scale 2 --partial 1,0.5 stores partialScale (1, 0.5) and scale (2,
        // 1, 1). Either option left out counts as 1.
        float s = scale ? ParseFloat(*scale, "--scale") : 1;
        record.scale = {s * record.partialScale.x, s * record.partialScale.y, 1};
        if (sprite) record.sprite = *sprite;
        // A colour also switches isUsingTexture on; without --color both fields keep the record's
        // defaults.
        if (color) {
            record.isUsingTexture = true;
            record.objectColor = ParseColor(*color);
        }
    } else if (kind == "screw") {
        if (rest.size() != 2) throw std::runtime_error("add LAYOUT screw X Y [--lock red|blue --key KX,KY]");
        ScrewData& record = screw.emplace();
        record.position = {ParseFloat(rest[0], "X"), ParseFloat(rest[1], "Y")};
        // The lock and its key go together: a locked screw without a key position is refused here.
        // The position is an offset from the screw, not a place on the board, which is why Mirror
        // negates it separately.
        if (lock) {
            if (*lock != "red" && *lock != "blue") throw std::runtime_error("--lock is red or blue");
            record.screwType = *lock == "red" ? ScrewType::RedLock : ScrewType::BlueLock;
            if (!key) throw std::runtime_error("a locked screw needs --key KX,KY (where its key lies, from the screw)");
            record.key = KeyBrennicData{pair(*key, "--key"), {}, {1, 1, 1}};
        }
    } else if (kind == "hole") {
        if (rest.size() != 2) throw std::runtime_error("add LAYOUT hole X Y [--layer L] [--depth] [--ad]");
        HoleData& record = hole.emplace();
        record.position = {ParseFloat(rest[0], "X"), ParseFloat(rest[1], "Y"), 0};
        // Unlike a plate, a hole may lie on layer 0, and does so unless --layer says otherwise.
        record.layer = layer ? ParseLayer(*layer) : PhysicalLayer::Layer_0;
        record.type = depth ? HoleType::Depth : HoleType::Shallow;
        record.requestAd = ad;
    } else {
        throw std::runtime_error("add what? plate, screw or hole, not \"" + kind + "\"");
    }

    ToolScene tool(layout.folder);
    LevelBuilder& builder = tool.Builder();
    // The number is set before it is known whether the file exists: for a new layout no Load
    // follows, and SaveLevel works from the builder's state.
    builder.levelIndex = layout.number;
    builder.OnValidate();
    std::error_code error;
    if (std::filesystem::exists(layout.File(), error)) {
        if (!tool.Load(layout)) return 1;
    } else {
        std::fprintf(stderr, "%s is new\n", layout.File().string().c_str());
        // A new layout has nothing to load, so the layer containers are set up directly before a
        // piece is created.
        builder.InitLayerContainer();
    }
    // The piece is created first and then given the whole record. CreateShape and CreateScrew
    // append to the level's lists, so back() must be read straight after them. The last branch can
    // dereference `hole` unchecked because one of the three is set.
    if (plate) {
        builder.CreateShape(*plate);
        builder.level->shapes.back()->SetShapeData(*plate);
    } else if (screw) {
        builder.CreateScrew();
        builder.level->screws.back()->SetScrewData(*screw);
    } else {
        Hole& made = builder.CreateHole();
        made.SetHoleData(*hole);
        made.isInitHole = true;
    }
    if (!builder.SaveLevel()) return 1;
    std::printf("%s\n", Summary(builder).c_str());
    return 0;
}

// Compares the structure of two documents, not their values: the same keys in the same order,
// arrays of the same length and matching types, at every depth. Against {"x": 1.0, "y": 0.0}, the
// file {"x": 1} fails, having one field instead of two, while {"x": 3, "y": 4} passes.
bool SameShape(const board_json::Json& a, const board_json::Json& b) {
    // Comes before the type test because the JSON library gives integers and floats different
    // types; a file that writes 1 where the record writes 1.0 must still match.
    if (a.is_number() && b.is_number()) return true;
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (x.key() != y.key() || !SameShape(x.value(), y.value())) return false;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameShape(a[i], b[i])) return false;
    }
    return true;
}

// Rewrites a layout in the readable form. A file that already has every field in order keeps its
// numbers as written (only the spacing changes); any other is written from its record.
int Save(const std::vector<std::string>& given) {
    UseConsoleLog();
    auto args = given;
    bool all = TakeFlag(args, "--all");
    std::vector<LayoutName> layouts;
    // The builder lists the folder, so CountFilesInFolder must run before fileList is read. The
    // names come without extension: "Level_5" becomes the path folder/Level_5.json. That path
    // already holds the folder, hence the nullopt.
    if (all) {
        auto folder = FolderOption(args).value_or(LevelsFolder());
        ToolScene tool(folder);
        tool.Builder().CountFilesInFolder();
        for (const std::string& name : tool.Builder().fileList)
            layouts.push_back(ParseLayoutName((folder / (name + ".json")).string(), std::nullopt));
    } else {
        layouts = Layouts(args);
    }
    int failed = 0;
    for (const LayoutName& layout : layouts) {
        std::ifstream in(layout.File());
        std::stringstream text;
        text << in.rdbuf();
        // A failed open leaves the stream in a failed state, so testing it after the read still
        // catches a missing file.
        if (!in) {
            std::fprintf(stderr, "no layout %s\n", layout.File().string().c_str());
            ++failed;
            continue;
        }
        // The try is inside the loop so that one unreadable layout is reported and counted while
        // the rest are still saved. Writing is the last step, so a layout that does not parse
        // keeps its old text. A write failure is thrown into the same handler.
        try {
            LevelData record = ParseLevelData(text.str(), layout.Name());
            auto raw = board_json::Json::parse(text.str());
            std::string out = SameShape(raw, board_json::Write(record)) ? LayoutText(raw) : LayoutText(record);
            if (auto failure = WriteTextFile(layout.File(), out)) throw std::runtime_error(*failure);
            std::printf("%s saved\n", layout.File().string().c_str());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", layout.File().string().c_str(), error.what());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}

int Export(const std::vector<std::string>& given) {
    UseConsoleLog();
    auto args = given;
    auto out = TakeOption(args, "--out");
    auto folder = FolderOption(args);
    if (args.size() != 1) throw std::runtime_error("export LAYOUT [--out FILE]");
    LayoutName layout = ParseLayoutName(args[0], folder);
    ToolScene tool(layout.folder);
    if (!tool.Load(layout)) return 1;
    LevelBuilder& builder = tool.Builder();
    // The text is made from the level as built, not copied from the file, so it shows what the
    // level maker holds after loading.
    std::string text = LayoutText(ExportToLevelData(*builder.level, builder.levelType));
    // Without --out the layout text goes to standard output unaltered and with no message around
    // it, so it can be redirected to a file.
    if (!out) {
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    if (auto failure = WriteTextFile(*out, text)) throw std::runtime_error(*failure);
    return 0;
}

int Batch(const std::vector<std::string>& given) {
    UseConsoleLog();
    auto args = given;
    auto out = TakeOption(args, "--out");
    if (args.size() > 1) throw std::runtime_error("batch [FOLDER] [--out FILE]");
    std::filesystem::path folder = args.empty() ? LevelsFolder() : std::filesystem::path(args[0]);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        // The check would run over nothing and pass; an unchecked folder is not a clean one.
        std::fprintf(stderr, "no folder of layouts %s\n", folder.string().c_str());
        return 1;
    }
    ToolScene tool(folder);
    LevelBuilder& builder = tool.Builder();
    // The folder and the report file must both be set before ValidateTotalLevel, which works from
    // them.
    builder.resourceSaveFolderName = folder;
    // Not beside the shipped layouts: the list of failures is a report of this build, not data.
    builder.errorFile = out ? std::filesystem::path(*out) : BuildFolder() / "error.txt";
    builder.ValidateTotalLevel();
    // A copy, because the scale check below reports through the same builder.faults; its findings
    // are appended to this copy afterwards.
    std::vector<std::string> faults = builder.faults;
    // The last entry is the closing "Duplicate Level" line, not a layout.
    std::vector<std::string> failedNames(builder.fileError.begin(), builder.fileError.end() - 1);
    builder.CheckLegitShapeScale();
    faults.insert(faults.end(), builder.faults.begin(), builder.faults.end());
    std::printf("%zu layouts, %zu failed%s", builder.fileList.size(), failedNames.size(),
                failedNames.empty() ? "" : ":");
    for (const std::string& name : failedNames) std::printf(" %s", name.c_str());
    std::printf("\n");
    for (const std::string& fault : faults) std::printf("  %s\n", fault.c_str());
    std::printf("list of failures in %s\n", builder.errorFile.string().c_str());
    // Success needs both lists empty. A plate scale fault alone gives "0 failed" in the count
    // above and still exits with 1.
    return failedNames.empty() && faults.empty() ? 0 : 1;
}

// Each of these constants adds its command to the registry when it is constructed, before main
// looks a command up. A new command needs only such a line and a function of the same signature.
const Register load{"load", "LAYOUT... [--folder DIR]", "load layouts into the level maker and sum them up", &Load};
const Register validate{"validate", "LAYOUT... [--folder DIR]",
                        "check layouts: screws at one place, same-layer plates crossing", &Validate};
const Register mirror{"mirror", "LAYOUT x|y|angle [--out N]", "mirror every piece's x or y, or the plates' angles",
                      &Mirror};
const Register arrange{"arrange", "LAYOUT...", "save, then sort the plates under their layers and count them",
                       &Arrange};
const Register add{"add", "LAYOUT plate|screw|hole ...", "append a piece to a layout (a new one if absent)", &Add};
const Register save{"save", "LAYOUT... | --all [--folder DIR]", "re-save layouts in the readable text form", &Save};
// Named differently from its command because `export` is a reserved word in C++.
const Register exporting{"export", "LAYOUT [--out FILE]", "export the board of a layout as its layout text", &Export};
const Register batch{"batch", "[FOLDER] [--out FILE]", "check every layout of a folder, listing failures in error.txt",
                     &Batch};

}  // namespace
}  // namespace cv::levels
