#include "engine/canvas/graphics/raw_image.h"

void RawImage::PopulateMesh(CanvasMesh& mesh) {
    mesh.UseTexture(texture ? texture.get() : pattern.RepeatingTexture());
    // A texture's first row is its top one.
    mesh.AddRect(GetRectTransform().GetRect(), {uvRect.x, 1.0f - uvRect.y, uvRect.width, -uvRect.height});
}
