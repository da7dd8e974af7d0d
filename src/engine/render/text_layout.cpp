/*
 * Turns UTF-8 text with colour tags into positioned glyphs inside a box. ParseRichText gives one
 * styled character for a code point, coloured by the top of a stack of open tags; PlainText uses
 * the same tag scan but keeps just the text. LayoutText measures those characters in ems, breaks
 * them into lines for a trial size, and tries smaller sizes when the block overflows and shrinking
 * is on. Because advances are in ems, a new size needs new line breaks but no new font metrics.
 */
#include "engine/render/text_layout.h"

#include <utf8proc.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace cv {

namespace {

// The few colour names that texts write in place of a hex value.
bool ParseColourName(std::string_view name, Color& color) {
    constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"red", "#ff0000"},   {"yellow", "#ffff00"}, {"green", "#008000"}, {"blue", "#0000ff"},
        {"white", "#ffffff"}, {"black", "#000000"},  {"orange", "#ffa500"}};
    // The comparison is exact, so "Red" is not found here.
    for (const auto& [known, hex] : kNames)
        if (name == known) return Color::Parse(hex, color);
    return false;
}

// Tries to read a tag at text[i] ('<'); returns its length, or 0 when it is not a colour tag.
size_t ReadTag(std::string_view text, size_t i, bool& closing, Color& color) {
    // Both forms must match byte for byte: "<Color=red>" or "<color =red>" returns 0 and stays in
    // the text.
    constexpr std::string_view open = "<color=", close = "</color>";
    if (text.substr(i, close.size()) == close) {
        closing = true;
        return close.size();
    }
    if (text.substr(i, open.size()) != open) return 0;
    size_t end = text.find('>', i);
    if (end == std::string_view::npos) return 0;
    std::string_view value = text.substr(i + open.size(), end - i - open.size());
    // Quotes come off only as a pair; the size check keeps a lone quote mark from counting as both
    // ends.
    if (!value.empty() && value.front() == '"' && value.size() >= 2 && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (!Color::Parse(value, color) && !ParseColourName(value, color)) return 0;
    closing = false;
    // The length includes the '>'. For "<color=#ff0000>" at i = 0, end is 14 and the result 15.
    return end - i + 1;
}

// Hands onText each stretch between tags, then the remainder; a stretch may be empty. The stack
// changes only after the run before a tag has been handed over, so a callback reading it sees the
// colours that apply to that run. A null stack skips the colour tracking.
template <class OnText>
void Scan(std::string_view text, OnText&& onText, std::vector<Color>* stack) {
    size_t i = 0, runStart = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            bool closing = false;
            Color color;
            if (size_t length = ReadTag(text, i, closing, color)) {
                onText(text.substr(runStart, i - runStart));
                if (stack) {
                    if (closing) {
                        // A closing tag with nothing open is still removed from the text but
                        // changes no colour.
                        if (!stack->empty()) stack->pop_back();
                    } else {
                        stack->push_back(color);
                    }
                }
                i += length;
                runStart = i;
                continue;
            }
        }
        // A '<' that starts no tag stays in the current run. Going byte by byte cannot split a
        // character wrongly, as '<' never occurs inside a multi-byte UTF-8 sequence.
        ++i;
    }
    onText(text.substr(runStart));
}

}  // namespace

void ParseRichText(std::string_view text, bool upperCase, std::vector<StyledChar>& out, bool readTags) {
    out.clear();
    std::vector<Color> stack;
    auto onText = [&](std::string_view run) {
        auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(run.data());
        auto length = static_cast<utf8proc_ssize_t>(run.size());
        utf8proc_ssize_t at = 0;
        while (at < length) {
            utf8proc_int32_t codepoint = 0;
            utf8proc_ssize_t read = utf8proc_iterate(bytes + at, length - at, &codepoint);
            // One byte is consumed for each failure, so the loop keeps moving and a three-byte
            // sequence cut to two bytes gives two U+FFFD.
            if (read <= 0) {
                codepoint = 0xFFFD;
                read = 1;
            }
            at += read;
            // A carriage return of a "\r\n" line break is no glyph; the "\n" breaks the line.
            if (codepoint == '\r') continue;
            if (upperCase) codepoint = utf8proc_toupper(codepoint);
            StyledChar c;
            c.codepoint = static_cast<char32_t>(codepoint);
            if (!stack.empty()) {
                c.color = stack.back();
                c.tinted = true;
            }
            out.push_back(c);
        }
    };
    // Without tag reading the stack stays empty, so no character is tinted.
    if (readTags)
        Scan(text, onText, &stack);
    else
        onText(text);
}

// Copies bytes without decoding them, so carriage returns and invalid bytes survive here, unlike
// in ParseRichText.
std::string PlainText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    Scan(text, [&](std::string_view run) { plain.append(run); }, nullptr);
    return plain;
}

namespace {

struct Line {
    size_t begin, end;  // characters [begin, end), trailing spaces excluded from the width
    float width;        // ems
};

// The no-break space U+00A0 is not listed, so it offers no break point. A newline is handled
// apart, as a hard break.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Breaks into lines at a width in ems (0 or less: no wrapping). Returns the widest line.
float BreakLines(const std::vector<StyledChar>& chars, const std::vector<float>& advances, float maxWidth,
                 std::vector<Line>& lines) {
    lines.clear();
    float widest = 0;
    size_t begin = 0;
    // The "<=" gives empty text one empty line, and text ending in a newline a last empty line.
    while (begin <= chars.size()) {
        float width = 0, widthAtBreak = 0;
        size_t i = begin, breakAt = std::string::npos;
        bool hardBreak = false;
        for (; i < chars.size(); ++i) {
            char32_t c = chars[i].codepoint;
            if (c == U'\n') {
                hardBreak = true;
                break;
            }
            if (IsSpace(c)) {
                breakAt = i;
                // This is the width before the space, so breaking here leaves the space out.
                widthAtBreak = width;
            }
            float next = width + advances[i];
            // Spaces may overhang the limit, and i > begin puts at least one character on each
            // line, without which a very narrow box would loop forever. With advances of 0.5 and a
            // limit of 2, "aaa bbb" overflows at the first b (2.5), goes back to the space at 3,
            // and yields "aaa" with width 1.5.
            if (maxWidth > 0 && next > maxWidth + 1e-4f && !IsSpace(c) && i > begin) {
                // Back to the last space; a word longer than the line breaks where it must.
                if (breakAt != std::string::npos && breakAt > begin) {
                    i = breakAt;
                    width = widthAtBreak;
                }
                break;
            }
            width = next;
        }
        // Trailing spaces take no room at the end of a line.
        size_t end = i;
        // With two spaces before a wrap, the break is at the second, so the first is still in the
        // width and is taken off here.
        while (end > begin && IsSpace(chars[end - 1].codepoint)) {
            width -= advances[end - 1];
            --end;
        }
        lines.push_back({begin, end, std::max(width, 0.f)});
        widest = std::max(widest, width);
        if (i >= chars.size()) break;
        // Steps over the newline or space that ended the line; a word cut in the middle resumes at
        // the same character. Spaces after a newline are kept as indentation.
        begin = i + (hardBreak || IsSpace(chars[i].codepoint) ? 1 : 0);
        // Spaces at the start of a wrapped line are dropped too.
        if (!hardBreak)
            while (begin < chars.size() && IsSpace(chars[begin].codepoint)) ++begin;
        if (begin >= chars.size() && !hardBreak) break;
    }
    return widest;
}

}  // namespace

void LayoutText(const std::vector<StyledChar>& chars, const FontFamily& fonts, Vec2 box,
                const TextLayoutOptions& options, TextLayout& out) {
    out.glyphs.clear();
    out.lines = 0;
    out.extent = {};
    out.fits = true;
    out.fontSize = options.fontSize;
    // The fields reset above make this an empty layout that reports fitting.
    if (!fonts.primary || options.fontSize <= 0) return;

    // Advances in ems, kerning folded into the character before the pair.
    thread_local std::vector<float> advances;
    thread_local std::vector<Font*> faces;
    thread_local std::vector<char32_t> drawn;
    thread_local std::vector<Line> lines;
    advances.resize(chars.size());
    faces.resize(chars.size());
    drawn.resize(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i].codepoint;
        // Line breaks need their slots filled too, since resize keeps values from an earlier call
        // on this thread.
        if (c == U'\n') {
            advances[i] = 0;
            faces[i] = fonts.primary;
            drawn[i] = c;
            continue;
        }
        Font& face = fonts.Resolve(c);
        faces[i] = &face;
        drawn[i] = c;
        advances[i] = face.Metrics(c).advance;
        // Pairs from different faces get no kerning.
        if (i > 0 && faces[i - 1] == &face) advances[i - 1] += face.Kerning(drawn[i - 1], c);
    }
    const Font& primary = *fonts.primary;
    float lineEms = primary.lineSkip * options.lineSpacing;
    float blockEms = primary.ascent + primary.descent;  // one line's height

    // Also rewrites `lines`, so the last call must use the size that is finally placed. With
    // blockEms 1.2, lineEms 1.25 and three lines at size 40, the height is (1.2 + 2.5) * 40 = 148.
    auto measure = [&](float size, Vec2& extent) {
        float widest = BreakLines(chars, advances, options.wrap ? box.x / size : 0, lines);
        extent = {widest * size, (blockEms + lineEms * static_cast<float>(lines.size() - 1)) * size};
        return extent.x <= box.x + 0.5f && extent.y <= box.y + 0.5f;
    };

    float size = options.fontSize;
    Vec2 extent;
    bool fits = measure(size, extent);
    if (!fits && options.shrinkToFit && box.x > 0 && box.y > 0) {
        // Taking the smaller value keeps a label from growing: size 12 with a minimum of 16 stays
        // at 12.
        float low = std::min(options.minFontSize, options.fontSize), high = size;
        if (!options.wrap) {
            // Without wrapping the block scales with the size: solve it, then check.
            float guess = std::min(size * box.x / std::max(extent.x, 1e-3f), size * box.y / std::max(extent.y, 1e-3f));
            // A 600 by 60 block at size 48 in a 300 by 100 box gives min(24, 80) = 24. The minimum
            // size can win over the guess, hence the second measurement.
            size = std::max(low, std::floor(guess * 100) / 100);
            fits = measure(size, extent);
        } else {
            // Wrapping is stepwise: search for the largest size that fits.
            for (int step = 0; step < 14 && high - low > 0.25f; ++step) {
                // `high` is known not to fit. From 16 to 48 the gap of 32 halves to 0.25 in seven
                // steps.
                float mid = (low + high) / 2;
                if (measure(mid, extent)) {
                    low = mid;
                } else {
                    high = mid;
                }
            }
            size = low;
            // The last trial may have been a size that failed, leaving its breaks in `lines`; if
            // every trial failed, `low` itself has not been measured yet.
            fits = measure(size, extent);
        }
    }

    out.fontSize = size;
    out.extent = extent;
    out.fits = fits;
    out.lines = static_cast<int>(lines.size());
    // An overflowing block gives a negative offset: height 140 in a box of 100, centred, starts at
    // -20 and sticks out equally above and below.
    float top = (box.y - extent.y) * options.alignY;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = (box.x - line.width * size) * options.alignX;
        float baseline = top + (primary.ascent + lineEms * static_cast<float>(l)) * size;
        for (size_t i = line.begin; i < line.end; ++i) {
            // Spaces give no glyph, but their advance below still moves the pen.
            if (drawn[i] != U'\n' && !IsSpace(drawn[i]))
                out.glyphs.push_back({faces[i], drawn[i], {x, baseline}, chars[i].color, chars[i].tinted});
            x += advances[i] * size;
        }
    }
}

}  // namespace cv
