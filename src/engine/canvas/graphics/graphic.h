#pragma once

#include "engine/canvas/graphics/canvas_mesh.h"
#include "engine/canvas/rect_transform.h"

enum class GraphicMaterial {
    Default,
    Grey,     // without its colours, for what is locked or cannot be paid
    Additive  // adds light; for glows and sparks
};

// Something that a canvas draws and the pointer can hit; an object has at most one. By itself it is a rectangle of
// plain colour. A subclass gives it other triangles, and calls the base from any callback that it overrides.
class Graphic : public Component {
public:
    // Changing the colour is cheap: the mesh stays as it is.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // A second colour on top of the first; it belongs to the button that the graphic is the face of.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    GraphicMaterial GetMaterial() const { return material; }
    void SetMaterial(GraphicMaterial value) { material = value; }

    RectTransform& GetRectTransform() const { return RectOf(*this); }

    // Built when it is first asked for after MarkMeshDirty or a change of the rectangle.
    const CanvasMesh& GetMesh();
    void MarkMeshDirty() { isMeshDirty = true; }

    // Asked only for points of its own space that are inside the rectangle.
    virtual bool IsHitAt(Vector2 /*localPoint*/) const { return true; }
    // How much it hides of what is behind a point of its own space, before any colour is applied.
    virtual float OpacityAt(Vector2 /*localPoint*/) const { return 0.0f; }
    // The size that it asks a layout group or a size fitter for.
    virtual float PreferredSize(Axis /*axis*/) const { return 0.0f; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether the pointer hits it, however transparent it is. Texts start without.
    bool raycastTarget = true;
    // Widens the area that the pointer hits, all round.
    float hitMargin = 0.0f;

protected:
    // Fills an empty mesh.
    virtual void PopulateMesh(CanvasMesh& mesh);
    // Call it when the preferred size has changed.
    void MarkLayoutDirty() const;

    // For setters: stores the value and has the mesh built again if it differs.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        MarkMeshDirty();
        return true;
    }

private:
    Color color;
    Color tint;
    GraphicMaterial material = GraphicMaterial::Default;
    CanvasMesh builtMesh;
    Rect builtRect;
    bool isMeshDirty = true;
    bool isCreated = false;
};
