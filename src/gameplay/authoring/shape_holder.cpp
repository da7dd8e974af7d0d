/*
 * Rebuilds the holder's list from the shapes below its node and recolours through that list, so
 * plates added later need another UpdateShape first.
 */
#include "gameplay/authoring/shape_holder.h"

#include "gameplay/board/shape.h"

namespace cv {

void ShapeHolder::UpdateShape() {
    shapeHolder.clear();
    std::vector<Shape*> found;
    GetNode().GetInChildren(found, true);
    for (Shape* shape : found)
        if (!shape->GetNode().Destroying()) shapeHolder.emplace_back(shape);
}

void ShapeHolder::SetColor(ObjectColor objectColor) {
    for (const Ref<Shape>& shape : shapeHolder)
        if (shape) shape->SetObjectColor(objectColor);
}

}  // namespace cv
