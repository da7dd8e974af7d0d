/*
 * Draws a labelled grid of a baked atlas by cutting each sprite out of its page at the place the
 * manifest gives. The pages hold premultiplied colour and LoadPng leaves it so, which is why the
 * cuts can go straight to ResizePremultiplied and Over. The sheet is painted opaque first and Over
 * leaves its alpha alone, so the result can be saved as a straight-alpha picture. Names go on
 * last, through a Labeller that does nothing without a font.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "stb_truetype.h"

namespace cv::bake {
namespace {

// Room for the name under each square. The baseline lies 14 pixels down, which leaves 8 for
// letters that hang below it.
constexpr int kLabelHeight = 22;

// Draws premultiplied `source` over the straight-alpha, opaque `target`.
void Over(const Image& source, Image& target, int x0, int y0) {
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            int tx = x0 + x, ty = y0 + y;
            if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height) continue;
            const std::uint8_t* s = source.At(x, y);
            std::uint8_t* t = target.At(tx, ty);
            // The source colour already carries its alpha, so only the target is scaled. White at
            // alpha 128 over a shade of 236 gives 128 + 236 * 127 / 255 = 245.
            for (int c = 0; c < 3; ++c) t[c] = static_cast<std::uint8_t>(s[c] + t[c] * (255 - s[3]) / 255);
        }
}

class Labeller {
public:
    explicit Labeller(const std::string& path) {
        if (path.empty()) return;
        std::ifstream in(path, std::ios::binary);
        font_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // A file that cannot be opened also leaves font_ empty, so this one test covers both a
        // missing and a broken font.
        if (font_.empty() || !stbtt_InitFont(&info_, font_.data(), stbtt_GetFontOffsetForIndex(font_.data(), 0)))
            throw std::runtime_error(path + ": cannot read the font");
        scale_ = stbtt_ScaleForPixelHeight(&info_, 15);
    }

    // Writes `text` in dark grey, centred on `centreX`, clipped to `width`.
    void Draw(Image& target, const std::string& text, int centreX, int baseline, int width) const {
        if (font_.empty()) return;
        int total = 0;
        for (char c : text) total += Advance(c);
        // A name too long for its space starts at the left edge and loses its end. With a width of
        // 156 around 80, a name 200 wide starts at 2 and stops before the first glyph that would
        // pass 158.
        int x = centreX - std::min(total, width) / 2, right = centreX + width / 2;
        for (char c : text) {
            int x0, y0, x1, y1;
            stbtt_GetCodepointBitmapBox(&info_, c, scale_, scale_, &x0, &y0, &x1, &y1);
            int w = x1 - x0, h = y1 - y0;
            if (x + x1 > right) break;
            if (w > 0 && h > 0) {
                std::vector<unsigned char> glyph(static_cast<std::size_t>(w) * h);
                stbtt_MakeCodepointBitmap(&info_, glyph.data(), w, h, w, scale_, scale_, c);
                for (int gy = 0; gy < h; ++gy)
                    for (int gx = 0; gx < w; ++gx) {
                        // The box is relative to the pen and the baseline with y pointing down, so
                        // y0 is negative for the part above the baseline.
                        int tx = x + x0 + gx, ty = baseline + y0 + gy;
                        if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height) continue;
                        unsigned a = glyph[static_cast<std::size_t>(gy) * w + gx];
                        std::uint8_t* t = target.At(tx, ty);
                        for (int k = 0; k < 3; ++k) t[k] = static_cast<std::uint8_t>((40 * a + t[k] * (255 - a)) / 255);
                    }
            }
            x += Advance(c);
        }
    }

private:
    int Advance(char c) const {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info_, c, &advance, &bearing);
        // Rounded for each letter, and used both to measure and to move the pen, so the measured
        // width matches what is drawn.
        return static_cast<int>(std::lround(advance * scale_));
    }

    // info_ keeps a pointer into these bytes, so they must not change or move once the font is
    // initialised.
    std::vector<unsigned char> font_;
    stbtt_fontinfo info_{};
    float scale_ = 1;
};

}  // namespace

Image ContactSheet(const std::string& assetsDir, const SheetOptions& options) {
    namespace fs = std::filesystem;
    fs::path json = fs::path(assetsDir) / "atlas.json";
    std::ifstream in(json);
    if (!in) throw std::runtime_error(json.string() + ": cannot read");
    nlohmann::json manifest;
    try {
        manifest = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        throw std::runtime_error(json.string() + ": " + e.what());
    }
    std::vector<Image> pages;
    for (const auto& file : manifest.at("pages")) pages.push_back(LoadPng((fs::path(assetsDir) / file).string()));

    const auto& sprites = manifest.at("sprites");
    int count = static_cast<int>(sprites.size());
    // At least 1, so that an atlas with no sprites does not divide by zero; it yields a single
    // blank cell.
    int columns = std::max(1, std::min(options.columns, count));
    // Rounds up: 23 sprites in 10 columns take 3 rows.
    int rows = (count + columns - 1) / columns;
    int cellH = options.cell + kLabelHeight;
    Image sheet(columns * options.cell, std::max(1, rows) * cellH);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            std::uint8_t shade = ((x / 16 + y / 16) % 2) ? 214 : 236;  // shows what is see-through
            std::uint8_t* p = sheet.At(x, y);
            p[0] = p[1] = p[2] = shade;
            p[3] = 255;
        }

    Labeller labeller(options.font);
    int index = 0;
    // The JSON object keeps its keys sorted, so the grid runs in order of name.
    for (const auto& [name, s] : sprites.items()) {
        int page = s.at("page"), x = s.at("x"), y = s.at("y"), w = s.at("w"), h = s.at("h");
        // Image::At checks no bounds, so a bad rectangle must stop here. The page number is tested
        // first because the later tests index with it.
        if (page < 0 || page >= static_cast<int>(pages.size()) || w <= 0 || h <= 0 || x < 0 || y < 0 ||
            x + w > pages[static_cast<std::size_t>(page)].width || y + h > pages[static_cast<std::size_t>(page)].height)
            throw std::runtime_error(json.string() + ": " + name + " lies outside its page");
        Image cut(w, h);
        for (int row = 0; row < h; ++row)
            std::copy_n(pages[static_cast<std::size_t>(page)].At(x, y + row), static_cast<std::size_t>(w) * 4,
                        cut.At(0, row));
        int inner = options.cell - 12;
        // Shrinks but does not enlarge. In a cell of 160 the inner square is 148, so a 296x100
        // sprite is shown at 148x50. The next line keeps a very thin sprite at least one pixel
        // wide and high.
        double fit = std::min(1.0, std::min(static_cast<double>(inner) / w, static_cast<double>(inner) / h));
        int fw = std::max(1, static_cast<int>(w * fit)), fh = std::max(1, static_cast<int>(h * fit));
        Image shown = fit < 1 ? ResizePremultiplied(cut, fw, fh) : cut;
        // Sprite 12 in 10 columns is column 2, row 1: with cells of 160 it starts at (320, 182).
        int cx = index % columns * options.cell, cy = index / columns * cellH;
        Over(shown, sheet, cx + (options.cell - fw) / 2, cy + (options.cell - fh) / 2);
        labeller.Draw(sheet, name, cx + options.cell / 2, cy + options.cell + 14, options.cell - 4);
        ++index;
    }
    return sheet;
}

}  // namespace cv::bake
