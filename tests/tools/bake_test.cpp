/*
 * Checks the asset-baking functions from the outside: atlas packing and its manifest, page groups,
 * sprite settings, MIDI length, loudness shaping, SVG rendering and the contact sheet. Inputs are
 * built in memory by Solid and TwoTrackMidi, or written to a temporary folder named after the
 * process where the function reads files, so the tests need no shipped assets and share no state.
 * Sizes, colours and tempos are small round numbers, so the expected results can be worked out by
 * hand. Where the wording of an error matters, a test catches the exception itself and searches
 * its message.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "atlas.h"
#include "audio.h"
#include "contact_sheet.h"
#include "midi_length.h"
#include "sprite_meta.h"
#include "svg_render.h"

namespace cv::bake {
namespace {

// The colour is stored as given, not multiplied by alpha; the packer is expected to do that, and
// the first atlas test relies on it.
Image Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.At(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = a;
        }
    return image;
}

TEST(AtlasPack, PlacesEverySpriteApartWithExtrudedPremultipliedEdges) {
    std::vector<NamedImage> sprites;
    for (int i = 0; i < 12; ++i) {
        // Widths run from 20 to 53 and heights from 30 down to 19, so no two sprites share a size.
        Image image = Solid(20 + i * 3, 30 - i, 200, 100, 50, 128);
        image.At(0, 0)[0] = static_cast<std::uint8_t>(i);  // marks the corner
        sprites.push_back({"s/" + std::to_string(i), image});
    }
    AtlasOptions options;
    options.pageSize = 128;  // small enough to need a second page
    Atlas atlas = PackAtlas(sprites, options);
    ASSERT_EQ(atlas.placements.size(), sprites.size());
    EXPECT_GE(atlas.pages.size(), 2u);

    for (std::size_t i = 0; i < atlas.placements.size(); ++i) {
        const Placement& a = atlas.placements[i];
        EXPECT_GE(a.x, options.padding);
        EXPECT_GE(a.y, options.padding);
        EXPECT_LE(a.x + a.w + options.padding, options.pageSize);
        EXPECT_LE(a.y + a.h + options.padding, options.pageSize);
        for (std::size_t j = i + 1; j < atlas.placements.size(); ++j) {
            const Placement& b = atlas.placements[j];
            if (a.page != b.page) continue;
            // Every sprite carries its own padding, so neighbours need twice that distance on at
            // least one axis; being apart on one axis is enough.
            bool apart = a.x + a.w + 2 * options.padding <= b.x || b.x + b.w + 2 * options.padding <= a.x ||
                         a.y + a.h + 2 * options.padding <= b.y || b.y + b.h + 2 * options.padding <= a.y;
            EXPECT_TRUE(apart) << a.name << " and " << b.name << " touch";
        }
        const Image& page = atlas.pages[static_cast<std::size_t>(a.page)];
        // The number comes from the name, "s/7" giving 7, so the check does not depend on the
        // order in which the packer returns placements.
        int index = std::stoi(a.name.substr(2));
        // Adding 127 before dividing rounds to the nearest value: for sprite 11, (11 * 128 + 127)
        // / 255 is 6, where plain division would give 5.
        EXPECT_EQ(page.At(a.x, a.y)[0], (index * 128 + 127) / 255) << a.name;  // premultiplied corner
        EXPECT_EQ(page.At(a.x + 5, a.y + 5)[0], 100) << a.name;                // 200 at half alpha
        EXPECT_EQ(page.At(a.x + 5, a.y + 5)[3], 128);
        // The padding repeats the edge, corner included.
        EXPECT_EQ(0, std::memcmp(page.At(a.x - 2, a.y - 2), page.At(a.x, a.y), 4)) << a.name;
        // The last column of the sprite is x + w - 1, so x + w + 1 is the second padding pixel to
        // its right.
        EXPECT_EQ(0, std::memcmp(page.At(a.x + a.w + 1, a.y + 3), page.At(a.x + a.w - 1, a.y + 3), 4)) << a.name;
    }
}

TEST(AtlasPack, RefusesWhatCannotFitAndDuplicateNames) {
    AtlasOptions options;
    options.pageSize = 64;
    // Padding counts on both sides: 60 + 2 + 2 fills the 64-pixel page exactly, while 61 would
    // need 65.
    EXPECT_THROW(PackAtlas({{"big", Solid(61, 10, 0, 0, 0, 255)}}, options), std::runtime_error);
    EXPECT_NO_THROW(PackAtlas({{"fits", Solid(60, 60, 0, 0, 0, 255)}}, options));
    EXPECT_THROW(PackAtlas({{"a", Solid(4, 4, 0, 0, 0, 255)}, {"a", Solid(4, 4, 0, 0, 0, 255)}}, options),
                 std::runtime_error);
}

TEST(AtlasPack, PacksEachGroupFirstOnPagesOfItsOwnAndFillsTheirRoom) {
    // Four folders of one 40 x 40 sprite each, on 64-pixel pages: one sprite a page. Without groups the
    // folders go in name order; the groups come first, in their order, named in the manifest.
    std::vector<NamedImage> sprites;
    for (const char* name : {"a/x", "b/x", "c/x", "d/x"}) sprites.push_back({name, Solid(40, 40, 9, 9, 9, 255)});
    AtlasOptions options;
    options.pageSize = 64;
    // The words show three forms: a folder with its slash, one sprite's full name, and a wildcard.
    // The line starting with # is skipped.
    options.groups = ParsePageGroups("# what Home draws\nhome: c/ d/x\nlevel: b/*\n", "pages.txt");
    Atlas atlas = PackAtlas(sprites, options);
    auto pageOf = [&](const std::string& name) {
        for (const Placement& p : atlas.placements)
            if (p.name == name) return p.page;
        // No page has the number -1, so a sprite that was not placed fails the comparison below.
        return -1;
    };
    // c/ and d/x are one group, but do not fit one page: the group spills onto a second page of its own.
    EXPECT_EQ(pageOf("c/x"), 0);
    EXPECT_EQ(pageOf("d/x"), 1);
    EXPECT_EQ(pageOf("b/x"), 2);
    // The ungrouped a/x comes last although its name sorts first, which shows that groups go ahead
    // of name order.
    EXPECT_EQ(pageOf("a/x"), 3);
    EXPECT_EQ(atlas.pageGroups, (std::vector<std::string>{"home", "home", "level", ""}));
    auto json = nlohmann::json::parse(AtlasManifest(atlas, {}, {"0.png", "1.png", "2.png", "3.png"}));
    // Page 3 belongs to no group and is left out of the manifest's groups, though its entry in
    // pageGroups is an empty name.
    EXPECT_EQ(json["groups"], nlohmann::json::parse(R"({"home": [0, 1], "level": [2]})"));

    // Room left on a group's page takes the other folders; a page is cut to what it holds, in 64s.
    options.pageSize = 256;
    options.groups = ParsePageGroups("home: d/\n", "pages.txt");
    atlas = PackAtlas(sprites, options);
    // With its padding a sprite takes 44 pixels, so two by two they need 88 x 88 and all four fit
    // the group's single page.
    EXPECT_EQ(atlas.pages.size(), 1u);
    EXPECT_EQ(atlas.pageGroups, (std::vector<std::string>{"home"}));
    EXPECT_EQ(atlas.pages[0].width % 64, 0);
    EXPECT_LT(atlas.pages[0].width * atlas.pages[0].height, 256 * 256);

    options.groups = ParsePageGroups("home: e/\n", "pages.txt");
    EXPECT_THROW(PackAtlas(sprites, options), std::runtime_error);  // a word for no sprite is a typo
}

TEST(PageGroups, NameTheLineOfAFault) {
    // An indented line continues the group above it, so spin/ring belongs to home; the trailing
    // comment and the blank line add nothing.
    auto groups =
        ParsePageGroups("home: kit/ events/*/button  # each frame\n    spin/ring\n\ngameplay: board/\n", "pages.txt");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, "home");
    EXPECT_EQ(groups[0].words, (std::vector<std::string>{"kit/", "events/*/button", "spin/ring"}));
    EXPECT_EQ(groups[1].name, "gameplay");
    // In turn: no colon, no words, a group named twice, an empty group name, and a continuation
    // line with no group to continue.
    for (const char* bad : {"home kit/\n", "home:\n", "a: x\na: y\n", ": x\n", "  kit/\n"}) {
        try {
            ParsePageGroups(bad, "pages.txt");
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("pages.txt:"), std::string::npos) << e.what();
        }
    }
}

TEST(AtlasManifest, WritesTheFixedFormatWithTableValues) {
    Atlas atlas = PackAtlas({{"kit/button", Solid(100, 60, 9, 9, 9, 255)}, {"icons/a", Solid(8, 8, 1, 1, 1, 255)}},
                            AtlasOptions{});
    // The borders leave room in the middle: 30 + 30 is within the width of 100 and 20 + 25 within
    // the height of 60.
    SpriteMetaTable meta = ParseSpriteMeta("kit/button border=30,20,30,25 pivot=0.5,1 scale=2\n", "t");
    auto json = nlohmann::json::parse(AtlasManifest(atlas, meta, {"atlas_0.png"}));
    EXPECT_EQ(json["pages"], nlohmann::json::array({"atlas_0.png"}));
    const auto& button = json["sprites"]["kit/button"];
    EXPECT_EQ(button["page"], 0);
    EXPECT_EQ(button["w"], 100);
    EXPECT_EQ(button["h"], 60);
    EXPECT_EQ(button["border"], nlohmann::json::array({30, 20, 30, 25}));
    EXPECT_EQ(button["pivot"], nlohmann::json::array({0.5, 1.0}));
    EXPECT_EQ(button["scale"], 2.0);
    // A sprite missing from the table still gets its entry, with zero borders and scale 1.
    const auto& plain = json["sprites"]["icons/a"];
    EXPECT_EQ(plain["border"], nlohmann::json::array({0, 0, 0, 0}));
    EXPECT_EQ(plain["scale"], 1.0);

    // The line itself parses, since the table knows no sprite sizes. Only the manifest can see
    // that 5 + 5 exceeds the 8 pixels of icons/a.
    SpriteMetaTable tooWide = ParseSpriteMeta("icons/a border=5,0,5,0\n", "t");
    EXPECT_THROW(AtlasManifest(atlas, tooWide, {"atlas_0.png"}), std::runtime_error);
}

TEST(SpriteMetaTable, ReadsLinesAndNamesTheLineOfAFault) {
    auto table = ParseSpriteMeta("# comment\n\nkit/a border=1,2,3,4  # trailing\nkit/b pivot=0,1\n", "sprites.txt");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table["kit/a"].border, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(table["kit/b"].pivot, (std::array<float, 2>{0, 1}));
    EXPECT_EQ(table["kit/b"].scale, 1.0f);

    struct Bad {
        const char* text;
        const char* says;
    };
    for (const Bad& bad : {Bad{"x\nkit/a border=1,2,3\n", "sprites.txt:2"}, Bad{"kit/a border=1,2,3,-4", ":1"},
                           Bad{"kit/a scale=0", ":1"}, Bad{"kit/a colour=red", "unknown key"},
                           Bad{"kit/a\nkit/a\n", "twice"}, Bad{"kit/a pivot=a,b", "bad value"}}) {
        try {
            ParseSpriteMeta(bad.text, "sprites.txt");
            ADD_FAILURE() << "accepted: " << bad.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(bad.says), std::string::npos) << e.what();
        }
    }
}

// A type-1 file: a tempo track (120 bpm, then 60 bpm at beat 2) and a note track using running status.
std::vector<std::uint8_t> TwoTrackMidi() {
    // Delta times hold seven bits a byte, the high bit marking that more follow: 0x83 0x60 is 3 *
    // 128 + 96 = 480 ticks.
    std::vector<std::uint8_t> tempo{0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20,        // 500000 us a beat
                                    0x83, 0x60, 0xff, 0x51, 0x03, 0x0f, 0x42, 0x40,  // at tick 480: 1000000
                                    0x00, 0xff, 0x2f, 0x00};
    // The second event leaves out its 0x90 status byte and reuses the last one; velocity 0 makes
    // it a note off. Its delta 0x87 0x40 is 7 * 128 + 64 = 960 ticks, two beats.
    std::vector<std::uint8_t> notes{0x00, 0x90, 0x3c, 0x64,  // note on
                                    0x87, 0x40, 0x3c, 0x00,  // running status, at tick 960
                                    0x00, 0xff, 0x2f, 0x00};
    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xe0};  // 480 a beat
    auto track = [&](const std::vector<std::uint8_t>& body) {
        // The chunk length is four bytes, big-endian, and only the lowest is filled in, so a track
        // body must stay under 256 bytes.
        file.insert(file.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<std::uint8_t>(body.size())});
        file.insert(file.end(), body.begin(), body.end());
    };
    track(tempo);
    track(notes);
    return file;
}

TEST(MidiLength, FollowsTempoChangesAndRefusesDamage) {
    auto file = TwoTrackMidi();
    EXPECT_NEAR(MidiLengthSeconds(file), 0.5 + 1.0, 1e-9);  // a beat at 120, a beat at 60

    auto cut = file;
    // The last track's header still announces 12 bytes, but only 6 remain.
    cut.resize(cut.size() - 6);
    EXPECT_THROW(MidiLengthSeconds(cut), std::runtime_error);
    auto notMidi = file;
    notMidi[0] = 'X';
    EXPECT_THROW(MidiLengthSeconds(notMidi), std::runtime_error);
}

TEST(AudioShaping, FoldsTheTailOntoTheStartAndNormalises) {
    std::vector<float> stereo{1, 10, 2, 20, 3, 30, 4, 40, 5, 50};  // five frames
    auto folded = FoldTail(stereo, 2, 3);
    // Three frames are kept; frames four and five are added onto the first two. The right channel
    // holds ten times the left, so a mix-up of channels would show.
    EXPECT_EQ(folded, (std::vector<float>{1 + 4, 10 + 40, 2 + 5, 20 + 50, 3, 30}));

    std::vector<float> tone(44100);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.01f * std::sin(static_cast<float>(i) * 0.1f);
    // The sine starts at an RMS of about 0.007 and needs a gain of about 14 to reach 0.1, which is
    // -20 dB. Its peak then stands near 0.14, well under the -1 dB ceiling, so the loudness target
    // decides.
    NormaliseLoudness(tone, -20, -1);
    double sum = 0;
    for (float s : tone) sum += static_cast<double>(s) * s;
    EXPECT_NEAR(20 * std::log10(std::sqrt(sum / tone.size())), -20, 0.01);

    std::vector<float> spike(1000, 0.0f);
    // The RMS is about 0.003, so reaching 0.1 would take a gain near 32 and a peak of about 3.2.
    // The ceiling of 0.89 wins instead.
    spike[10] = 0.1f;  // its RMS target would push the peak far past full scale
    NormaliseLoudness(spike, -20, -1);
    EXPECT_NEAR(spike[10], std::pow(10.0, -1 / 20.0), 1e-6);

    // Levelled by its loudest window, a knock with a long quiet ring comes out as loud as a steady tone.
    std::vector<float> knock(44100, 0.001f);
    // The loud tenth is exactly one window long and already at 0.1, or -20 dB, so the gain is
    // about 1. Measured over the whole sound, the RMS would be near 0.032 and the knock would come
    // out about 10 dB louder.
    std::fill(knock.begin(), knock.begin() + 4410, 0.1f);
    NormaliseLoudness(knock, -20, -1, 4410);
    EXPECT_NEAR(20 * std::log10(knock[0]), -20, 0.01);
    // One gain applies to the whole sound, so the ring stays a hundredth of the knock.
    EXPECT_NEAR(knock[44099], knock[0] / 100, 1e-6);
    std::vector<float> tick(100, 0.05f);  // shorter than the window: the whole of it counts
    NormaliseLoudness(tick, -20, -1, 4410);
    EXPECT_NEAR(20 * std::log10(tick[0]), -20, 0.01);

    // Silence has an RMS of zero, and no gain can raise it. A division by it would leave values
    // that are not numbers, which would fail this comparison.
    std::vector<float> silence(100, 0.0f);
    NormaliseLoudness(silence, -20, -1);
    EXPECT_EQ(silence, std::vector<float>(100, 0.0f));
}

TEST(SvgRender, DrawsAtTheAskedSizeAndNamesABrokenFile) {
    auto dir = std::filesystem::temp_directory_path() / ("cv-bake-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string good = (dir / "half.svg").string(), bad = (dir / "bad.svg").string();
    // Each temporary stream closes at the end of its statement, so the drawing is on disk before
    // RenderSvg opens it.
    std::ofstream(good) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                        << R"(<rect width="5" height="10" fill="#ff0000"/></svg>)";
    std::ofstream(bad) << "<svg xmlns=";

    // Scaled from 10 to 40 pixels, the red half covers x 0 to 20: column 5 is solid and column 35
    // empty. Supersampling must not change the size of the result.
    for (int supersample : {1, 2}) {
        Image image = RenderSvg(good, {40, 40, supersample});
        ASSERT_EQ(image.width, 40);
        ASSERT_EQ(image.height, 40);
        EXPECT_EQ(image.At(5, 20)[0], 255);
        EXPECT_EQ(image.At(5, 20)[3], 255);
        EXPECT_EQ(image.At(35, 20)[3], 0);
    }
    EXPECT_EQ(RenderSvg(good, {}).width, 10);  // its own size
    try {
        RenderSvg(bad, {});
        ADD_FAILURE() << "a broken drawing rendered";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("bad.svg"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(dir);
}

TEST(ContactSheet, ReadsTheAtlasBackAndRefusesASpriteOutsideItsPage) {
    auto dir = std::filesystem::temp_directory_path() / ("cv-sheet-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The options are given by position, so the 2 is the padding only as long as the members of
    // AtlasOptions keep their order.
    Atlas atlas = PackAtlas({{"a", Solid(30, 30, 255, 0, 0, 255)}, {"b", Solid(20, 40, 0, 0, 255, 255)}},
                            AtlasOptions{256, 2, {}});
    SavePng(atlas.pages[0], (dir / "atlas_0.png").string());
    std::ofstream(dir / "atlas.json") << AtlasManifest(atlas, {}, {"atlas_0.png"});

    SheetOptions options;
    options.cell = 60;
    Image sheet = ContactSheet(dir.string(), options);
    ASSERT_EQ(sheet.width, 120);  // two cells side by side
    // Both samples are taken at the middle of a 60-pixel cell, at x 30 and 60 + 30, away from the
    // sprites' edges.
    const std::uint8_t* a = sheet.At(30, 30);
    const std::uint8_t* b = sheet.At(90, 30);
    EXPECT_EQ((std::array<int, 3>{a[0], a[1], a[2]}), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ((std::array<int, 3>{b[0], b[1], b[2]}), (std::array<int, 3>{0, 0, 255}));

    // The narrower sprite is 20 wide, so whichever one this is, it ends at 270 or beyond on a page
    // of at most 256. Only the manifest is rewritten; the page image stays as it was.
    atlas.placements[1].x = 250;  // runs off the page
    std::ofstream(dir / "atlas.json", std::ios::trunc) << AtlasManifest(atlas, {}, {"atlas_0.png"});
    EXPECT_THROW(ContactSheet(dir.string(), options), std::runtime_error);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cv::bake
