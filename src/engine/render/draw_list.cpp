#include "engine/render/draw_list.h"

#include <cmath>

namespace cv {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clip_ = {};
}

uint32_t DrawList::Premultiply(Color c) {
    float a = std::fmin(std::fmax(c.a, 0.f), 1.f);
    return Color{c.r * a, c.g * a, c.b * a, a}.ToRgba8();
}

DrawList::Command& DrawList::CommandFor(TextureId texture, BlendMode blend) {
    if (commands_.empty() || commands_.back().texture != texture || commands_.back().blend != blend ||
        commands_.back().clip != clip_) {
        commands_.push_back({texture, blend, clip_, static_cast<uint32_t>(indices_.size()), 0});
    }
    return commands_.back();
}

void DrawList::AddQuad(TextureId texture, const Vec2 (&corners)[4], Rect uv, Color color, BlendMode blend) {
    uint32_t rgba = Premultiply(color);
    if ((rgba & 0xff) == 0 && blend != BlendMode::Multiply) return;  // invisible
    Command& command = CommandFor(texture, blend);
    auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.push_back({corners[0].x, corners[0].y, uv.x, uv.y, rgba});
    vertices_.push_back({corners[1].x, corners[1].y, uv.x + uv.w, uv.y, rgba});
    vertices_.push_back({corners[2].x, corners[2].y, uv.x + uv.w, uv.y + uv.h, rgba});
    vertices_.push_back({corners[3].x, corners[3].y, uv.x, uv.y + uv.h, rgba});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    command.indexCount += 6;
}

void DrawList::AddMesh(TextureId texture, const Vertex* vertices, size_t vertexCount, const uint32_t* indices,
                       size_t indexCount, BlendMode blend) {
    if (vertexCount == 0 || indexCount == 0) return;
    Command& command = CommandFor(texture, blend);
    auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    command.indexCount += static_cast<uint32_t>(indexCount);
}

}  // namespace cv
