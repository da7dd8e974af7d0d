#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/math.h"

namespace cv {

// Textures are owned by the renderer and named by a small number; 0 is a plain white texel.
struct TextureId {
    uint32_t value = 0;
    constexpr bool operator==(const TextureId&) const = default;
};

enum class BlendMode : uint8_t {
    Normal,    // premultiplied alpha over
    Additive,  // glows, sparks
    Multiply,  // shadows on wood
};

// Colours in a vertex are premultiplied, as the atlases are.
struct Vertex {
    float x, y;
    float u, v;  // 0..1 in the texture
    uint32_t rgba;
};

// A clip rectangle in canvas units; an empty one means no clipping.
struct ClipRect {
    Rect rect;
    bool active = false;
    bool operator==(const ClipRect&) const = default;
};

// The geometry of one frame, in drawing order, merged into as few commands as the texture, blend and
// clip changes allow. Built without any window, so tests and the bench can read it.
class DrawList {
public:
    struct Command {
        TextureId texture;
        BlendMode blend = BlendMode::Normal;
        ClipRect clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void Clear();
    // Adds a quad with corners in order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(TextureId texture, const Vec2 (&corners)[4], Rect uv, Color color,
                 BlendMode blend = BlendMode::Normal);
    // Adds a triangle list; indices are relative to the given vertices.
    void AddMesh(TextureId texture, const Vertex* vertices, size_t vertexCount, const uint32_t* indices,
                 size_t indexCount, BlendMode blend = BlendMode::Normal);
    void SetClip(ClipRect clip) { clip_ = clip; }
    // What follows belongs to another graphic: a span never holds two, so its box stays tight.
    void NextItem() { itemBreak_ = true; }
    // Redraws the list in fewer commands: a span may move back to join an earlier command of the same
    // texture, blend and clip when it overlaps nothing it would pass over. Pixels that two spans share
    // keep their order, so the picture is the same; only disjoint geometry changes places.
    void MergeNonOverlapping();
    ClipRect Clip() const { return clip_; }

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<Command>& Commands() const { return commands_; }
    size_t QuadCount() const { return indices_.size() / 6; }

    // A run of one graphic's indices in one state, with the canvas box its vertices cover.
    struct Span {
        TextureId texture;
        BlendMode blend = BlendMode::Normal;
        ClipRect clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        float minX, minY, maxX, maxY;
    };
    const std::vector<Span>& Spans() const { return spans_; }

    static uint32_t Premultiply(Color color);

private:
    Command& CommandFor(TextureId texture, BlendMode blend);
    Span& SpanFor(TextureId texture, BlendMode blend);

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Command> commands_;
    std::vector<Span> spans_;
    ClipRect clip_;
    bool itemBreak_ = true;
    // Scratch of MergeNonOverlapping, kept to spare allocations.
    static constexpr int kGrid = 64;  // the coarse occupancy grid that rules most overlaps out at once
    struct Batch {
        const Span* key;
        uint32_t first, last;  // spans, linked through next_
        uint64_t rows[kGrid];  // a bit for each grid cell some span of the batch touches
    };
    std::vector<Batch> batches_;
    std::vector<uint32_t> next_;
    std::vector<uint32_t> scratchIndices_;
};

}  // namespace cv
