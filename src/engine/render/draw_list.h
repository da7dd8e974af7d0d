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
    ClipRect Clip() const { return clip_; }

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<Command>& Commands() const { return commands_; }
    size_t QuadCount() const { return indices_.size() / 6; }

    static uint32_t Premultiply(Color color);

private:
    Command& CommandFor(TextureId texture, BlendMode blend);

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Command> commands_;
    ClipRect clip_;
};

}  // namespace cv
