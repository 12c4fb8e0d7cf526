#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/bounds.h"
#include "engine/scene/component.h"

class DrawList;

// The base of components that show something in the world. It is drawn while it is enabled and its object is active.
class Renderer : public Component {
public:
    // The material as it is shared with other renderers. Never null.
    const MaterialPtr& SharedMaterial() const;
    // Null goes back to the default.
    void SetMaterial(MaterialPtr newMaterial);
    // A material that only this renderer uses, so it may be changed: the first call copies the shared one.
    const MaterialPtr& OwnMaterial();

    // Values that hold over the material's, for this renderer alone.
    MaterialPropertyBlock& Properties() { return properties; }
    // The value in force: the renderer's, else the material's, else `fallback`.
    Vector4 Property(int id, Vector4 fallback) const;
    // The product of the colour and alpha properties in force.
    Color Tint() const;

    // A box in world space around what is drawn.
    virtual Bounds GetBounds() const = 0;
    // Whether the main camera sees it now. It does not depend on frames being drawn.
    bool IsVisible() const;

    // For the scene's drawing: the enabled renderers, and what each has to draw.
    static const std::vector<Renderer*>& All();
    virtual void Submit(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Among transparent things, lower orders are drawn first. Markings on the ground should have a negative one.
    int sortingOrder = 0;

protected:
    virtual const MaterialPtr& DefaultMaterial() const;

private:
    static constexpr int kUnlisted = -1;

    MaterialPtr material;
    bool ownsMaterial = false;
    MaterialPropertyBlock properties;
    int listIndex = kUnlisted;
};
