/*
 * Collects quads and meshes into shared vertex and index arrays and records the same index ranges
 * twice: as commands, split only where the state changes, and as spans, split at each new graphic
 * too. Both adders take the command and the span first, then append indices, since a new range
 * starts at the current end of the indices. The merge then rebuilds the commands from the spans,
 * reordering indices but leaving the vertices where they are. Merging comes after the last
 * geometry of a frame, and clearing starts the next.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cv {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    spans_.clear();
    clip_ = {};
    itemBreak_ = true;
}

// Clamps alpha to 0..1 before multiplying, so a colour of red 1 and alpha 0.5 packs red and alpha
// as 0.5 each. The colour channels aren't clamped here.
uint32_t DrawList::Premultiply(Color c) {
    float a = std::fmin(std::fmax(c.a, 0.f), 1.f);
    return Color{c.r * a, c.g * a, c.b * a, a}.ToRgba8();
}

// Compares with the last command only, so drawing order holds. A clip that is set and replaced
// before any geometry arrives leaves no command behind. The caller raises indexCount.
DrawList::Command& DrawList::CommandFor(TextureId texture, BlendMode blend) {
    if (commands_.empty() || commands_.back().texture != texture || commands_.back().blend != blend ||
        commands_.back().clip != clip_) {
        commands_.push_back({texture, blend, clip_, static_cast<uint32_t>(indices_.size()), 0});
    }
    return commands_.back();
}

DrawList::Span& DrawList::SpanFor(TextureId texture, BlendMode blend) {
    if (itemBreak_ || spans_.empty() || spans_.back().texture != texture || spans_.back().blend != blend ||
        spans_.back().clip != clip_) {
        itemBreak_ = false;
        constexpr float inf = std::numeric_limits<float>::infinity();
        // The inverted infinite box is the identity for Grow: the first vertex replaces all four
        // bounds.
        spans_.push_back({texture, blend, clip_, static_cast<uint32_t>(indices_.size()), 0, inf, inf, -inf, -inf});
    }
    return spans_.back();
}

namespace {

void Grow(DrawList::Span& span, const Vertex* vertices, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        span.minX = std::fmin(span.minX, vertices[i].x);
        span.minY = std::fmin(span.minY, vertices[i].y);
        span.maxX = std::fmax(span.maxX, vertices[i].x);
        span.maxY = std::fmax(span.maxY, vertices[i].y);
    }
}

// Touching counts as overlapping: a shared edge may share a row of pixels once mapped to the window.
bool Overlap(const DrawList::Span& a, const DrawList::Span& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

bool SameState(const DrawList::Span& a, const DrawList::Span& b) {
    return a.texture == b.texture && a.blend == b.blend && a.clip == b.clip;
}

}  // namespace

void DrawList::AddQuad(TextureId texture, const Vec2 (&corners)[4], Rect uv, Color color, BlendMode blend) {
    uint32_t rgba = Premultiply(color);
    // Returning before CommandFor and SpanFor keeps empty ranges out of both lists and leaves a
    // pending item break for the next visible geometry.
    if ((rgba & 0xff) == 0 && blend != BlendMode::Multiply) return;  // invisible
    Command& command = CommandFor(texture, blend);
    Span& span = SpanFor(texture, blend);
    auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.resize(base + 4);
    Vertex* v = &vertices_[base];
    v[0] = {corners[0].x, corners[0].y, uv.x, uv.y, rgba};
    v[1] = {corners[1].x, corners[1].y, uv.x + uv.w, uv.y, rgba};
    v[2] = {corners[2].x, corners[2].y, uv.x + uv.w, uv.y + uv.h, rgba};
    v[3] = {corners[3].x, corners[3].y, uv.x, uv.y + uv.h, rgba};
    size_t at = indices_.size();
    indices_.resize(at + 6);
    uint32_t* index = &indices_[at];
    // Two triangles share the diagonal from top-left to bottom-right: with base 8 the indices are
    // 8, 9, 10 and 8, 10, 11.
    index[0] = base, index[1] = base + 1, index[2] = base + 2, index[3] = base, index[4] = base + 2,
    index[5] = base + 3;
    command.indexCount += 6;
    span.indexCount += 6;
    Grow(span, &vertices_[base], 4);
}

// The arrays must not point into this list's own vectors, which grow while they are read. With 4
// vertices already stored, a mesh index of 2 becomes 6. Indices aren't checked against
// vertexCount.
void DrawList::AddMesh(TextureId texture, const Vertex* vertices, size_t vertexCount, const uint32_t* indices,
                       size_t indexCount, BlendMode blend) {
    if (vertexCount == 0 || indexCount == 0) return;
    Command& command = CommandFor(texture, blend);
    Span& span = SpanFor(texture, blend);
    auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    command.indexCount += static_cast<uint32_t>(indexCount);
    span.indexCount += static_cast<uint32_t>(indexCount);
    Grow(span, vertices, vertexCount);
}

// Takes spans in drawing order and searches the batches backwards for one of the same state,
// stopping at the first batch the span overlaps. For spans A, B, A by texture, the last A joins
// the first if it is clear of B, giving two commands instead of three; otherwise it opens a third
// batch.
void DrawList::MergeNonOverlapping() {
    if (commands_.size() < 2) return;
    // The grid spans the box of everything drawn, so it adapts to any canvas.
    float minX = std::numeric_limits<float>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (const Span& span : spans_) {
        minX = std::fmin(minX, span.minX);
        minY = std::fmin(minY, span.minY);
        maxX = std::fmax(maxX, span.maxX);
        maxY = std::fmax(maxY, span.maxY);
    }
    // The lower limit avoids dividing by zero when everything lies on one line. A box 1080 wide
    // has cells of 16.875, so x = 100 falls in column 5.
    float cellW = std::fmax((maxX - minX) / kGrid, 1e-3f), cellH = std::fmax((maxY - minY) / kGrid, 1e-3f);
    auto cell = [](float v, float origin, float size) {
        float f = (v - origin) / size;
        if (!(f >= 0)) return 0;  // NaN too
        return f >= kGrid - 1 ? kGrid - 1 : static_cast<int>(f);
    };

    // Searching further back than this finds little in real screens and costs time on big ones.
    constexpr size_t kLookBack = 24;
    batches_.clear();
    next_.assign(spans_.size(), UINT32_MAX);
    for (uint32_t s = 0; s < spans_.size(); ++s) {
        const Span& span = spans_[s];
        if (span.indexCount == 0) continue;
        int x0 = cell(span.minX, minX, cellW), x1 = cell(span.maxX, minX, cellW);
        int y0 = cell(span.minY, minY, cellH), y1 = cell(span.maxY, minY, cellH);
        // One bit for each column from x0 to x1: columns 3 to 5 give 7 << 3 = 56. The full width
        // is a case of its own because shifting a 64-bit value by 64 is undefined.
        uint64_t columns = (x1 - x0 == kGrid - 1 ? UINT64_MAX : ((uint64_t{1} << (x1 - x0 + 1)) - 1)) << x0;
        Batch* target = nullptr;
        size_t stop = batches_.size() > kLookBack ? batches_.size() - kLookBack : 0;
        for (size_t b = batches_.size(); b-- > stop;) {
            Batch& batch = batches_[b];
            // State is tested before overlap because a span joins at the batch's end: it still
            // draws after the spans already there, even those it covers.
            if (SameState(*batch.key, span)) {
                target = &batch;
                break;
            }
            // Passing over this batch is only sound when the span shares no pixel with any of it.
            bool blocked = false;
            for (int y = y0; y <= y1 && !blocked; ++y) {
                // Boxes that meet share at least one cell, so a batch with no common cell in these
                // rows is clear. A common cell proves nothing by itself, hence the exact test of
                // the boxes.
                if (!(batch.rows[y] & columns)) continue;
                for (uint32_t other = batch.first; other != UINT32_MAX && !blocked; other = next_[other])
                    blocked = Overlap(spans_[other], span);
                break;  // the spans were checked one by one: no need to look at other rows
            }
            if (blocked) break;
        }
        if (!target) {
            // The key points into spans_, which must not grow until the batches have been written
            // out.
            batches_.push_back({&span, s, s, {}});
            target = &batches_.back();
        } else {
            next_[target->last] = s;
            target->last = s;
        }
        for (int y = y0; y <= y1; ++y) target->rows[y] |= columns;
    }

    scratchIndices_.clear();
    scratchIndices_.reserve(indices_.size());
    commands_.clear();
    for (const Batch& batch : batches_) {
        Command command{batch.key->texture, batch.key->blend, batch.key->clip,
                        static_cast<uint32_t>(scratchIndices_.size()), 0};
        for (uint32_t s = batch.first; s != UINT32_MAX; s = next_[s]) {
            const Span& span = spans_[s];
            scratchIndices_.insert(scratchIndices_.end(), indices_.begin() + span.firstIndex,
                                   indices_.begin() + span.firstIndex + span.indexCount);
            command.indexCount += span.indexCount;
        }
        commands_.push_back(command);
    }
    indices_.swap(scratchIndices_);
    // Spans now describe the old index order; keep them pointing at the new one.
    uint32_t at = 0;
    // Walking the batches and links in the order the indices were copied makes the running total
    // match each span's new place. The spans themselves stay in their old order, so firstIndex may
    // no longer rise along the list.
    for (const Batch& batch : batches_) {
        for (uint32_t s = batch.first; s != UINT32_MAX; s = next_[s]) {
            spans_[s].firstIndex = at;
            at += spans_[s].indexCount;
        }
    }
    // Extending that span now would count indices that belong to another one.
    itemBreak_ = true;  // the last span is no longer at the end of the indices
}

}  // namespace cv
