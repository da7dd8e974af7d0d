/*
 * Draws a plate as triangles over convex pieces of its sprite's rectangle, with the collider's
 * holes left out. Draw calls Refresh first, which recuts the pieces when the key built from the
 * sprite name and holes has changed, then adds the shadow and the picture from the same pieces.
 * The cached pieces and key are mutable because this happens inside const drawing. HitTest uses
 * the collider's own pieces instead of the picture.
 */
#include "gameplay/board/plate_graphic.h"

#include "engine/physics/convex_cut_cache.h"
#include "engine/physics/polygon_collider.h"
#include "engine/scene/node.h"

namespace cv {

namespace {
void AddPieces(DrawList& list, const std::vector<Path>& pieces, const Affine& m, Vec2 offset, Color color,
               TextureId texture, Rect bounds, Rect uv) {
    uint32_t rgba = DrawList::Premultiply(color);
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const Path& piece : pieces) {
        auto first = static_cast<uint32_t>(vertices.size());
        for (Vec2 p : piece) {
            Vec2 at = m.Apply(p) + offset;
            float u = uv.x + (p.x - bounds.x) / bounds.w * uv.w;
            // Board y points up while v grows downwards, so the top edge gets uv.y and the bottom
            // edge uv.y + uv.h.
            float v = uv.y + (bounds.y + bounds.h - p.y) / bounds.h * uv.h;
            vertices.push_back({at.x, at.y, u, v, rgba});
        }
        // Fans each piece out from its first point, which is correct only for convex pieces. Five
        // points give the triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three points give none.
        for (uint32_t i = 2; i < piece.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
    if (!indices.empty()) list.AddMesh(texture, vertices.data(), vertices.size(), indices.data(), indices.size());
}
}  // namespace

std::vector<Path> PlateGraphic::PicturePaths(const PolygonCollider& collider) const {
    Rect r = Bounds();
    std::vector<Path> paths{{{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}};
    // Path 0 is skipped because the sprite's rectangle takes its place as the outer edge.
    for (int i = 1; i < collider.PathCount(); ++i)
        if (const Path& hole = collider.GetPath(i); !hole.empty()) paths.push_back(hole);
    return paths;
}

void PlateGraphic::Refresh(const PolygonCollider& collider) const {
    // The holes are what changes; their points name the picture they give.
    std::string key = SpriteName();
    int holes = 0;
    for (int i = 1; i < collider.PathCount(); ++i) {
        const Path& hole = collider.GetPath(i);
        if (hole.empty()) continue;
        ++holes;
        key += fmt::format("|{:.4f},{:.4f}", hole[0].x, hole[0].y);
    }
    // The last number counts the paths, rectangle included. One hole whose first point is (0.5,
    // -1.25) adds "|0.5000,-1.2500|2" to the sprite name.
    key += fmt::format("|{}", holes + 1);
    if (key == pictureOf_) return;
    pictureOf_ = std::move(key);
    std::vector<Path> paths = PicturePaths(collider);
    // Plates of one kind with their holes in the same places share one cut, kept by the world.
    picture_ = paths.size() == 1 ? std::move(paths) : ConvexCutCache::Of(GetWorld()).Cut(paths).pieces;
}

void PlateGraphic::Draw(DrawList& list, const DrawState& state) const {
    const PolygonCollider* collider = GetNode().Get<PolygonCollider>();
    const SpriteFrame* frame = Frame();
    if (!frame || !collider) return;
    Refresh(*collider);
    Rect bounds = Bounds();
    // AddPieces divides by both sizes, so an empty rectangle must stop here.
    if (bounds.w <= 0 || bounds.h <= 0) return;
    // The shadow is the picture itself in shadow colour: the sprite's own soft edge, and one texture for
    // both, so a plate costs no extra draw call.
    if (shadowColor.a > 0)
        AddPieces(list, picture_, state.matrix, shadowOffset, shadowColor.WithAlpha(shadowColor.a * state.alpha),
                  frame->texture, bounds, frame->uv);
    AddPieces(list, picture_, state.matrix, {}, color.WithAlpha(color.a * state.alpha), frame->texture, bounds,
              frame->uv);
}

bool PlateGraphic::HitTest(Vec2 local) const {
    const PolygonCollider* collider = GetNode().Get<PolygonCollider>();
    if (!collider) return false;
    for (const Path& piece : collider->Pieces()) {
        bool inside = true;
        for (size_t i = 0; i < piece.size() && inside; ++i) {
            Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
            // The cross product is zero or more when the point is on or to the left of the edge,
            // so pieces must run counter-clockwise. For the edge (0,0) to (2,0), the point (1,1)
            // gives 2 and passes, while (1,-1) gives -2 and fails.
            inside = (b.x - a.x) * (local.y - a.y) - (b.y - a.y) * (local.x - a.x) >= 0;
        }
        if (inside) return true;
    }
    return false;
}

}  // namespace cv
