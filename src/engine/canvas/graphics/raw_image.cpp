#include "engine/canvas/graphics/raw_image.h"

void RawImage::PopulateMesh(CanvasMesh& mesh) {
    mesh.UseTexture(texture.get());
    // A texture's first row is its top one.
    mesh.AddRect(GetRectTransform().GetRect(), {0.0f, 1.0f, 1.0f, -1.0f});
}
