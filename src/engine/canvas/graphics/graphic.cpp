/*
 * Keeps a graphic's mesh until it is marked dirty or the rectangle changes, and tells the layout
 * when the graphic comes or goes.
 */
#include "engine/canvas/graphics/graphic.h"

#include "engine/canvas/layout/layout.h"

const CanvasMesh& Graphic::GetMesh() {
    const Rect& rect = GetRectTransform().GetRect();
    if (isMeshDirty || rect != builtRect) {
        // Cleared before building, so that a MarkMeshDirty from within PopulateMesh still causes
        // another build at the next call.
        isMeshDirty = false;
        builtRect = rect;
        builtMesh.Clear();
        PopulateMesh(builtMesh);
    }
    return builtMesh;
}

void Graphic::OnCreate() {
    GetRectTransform().attached.graphic = this;
    isCreated = true;
}

void Graphic::OnEnable() {
    Graphic::OnCreate();  // of several on one object, the one enabled last is shown
    MarkLayoutDirty();
}

void Graphic::OnDisable() {
    MarkLayoutDirty();
}

void Graphic::PopulateMesh(CanvasMesh& mesh) {
    mesh.AddRect(GetRectTransform().GetRect());
}

void Graphic::MarkLayoutDirty() const {
    if (isCreated) Layout::MarkDirty(GetRectTransform());
}
