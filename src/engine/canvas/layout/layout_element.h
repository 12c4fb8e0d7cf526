#pragma once

#include "engine/canvas/layout/layout.h"

// Tells the layout group above its object what size to give it. A negative value, which all start with, says nothing.
class LayoutElement : public Component {
public:
    float PreferredHeight() const { return sizes[kVertical].preferred; }
    void SetPreferredHeight(float value) { Change(sizes[kVertical].preferred, value); }
    void SetMinWidth(float value) { Change(sizes[kHorizontal].min, value); }
    void SetFlexibleWidth(float weight) { Change(sizes[kHorizontal].flexible, weight); }
    void SetFlexibleHeight(float weight) { Change(sizes[kVertical].flexible, weight); }
    const LayoutSizes& Sizes(Axis axis) const { return sizes[axis]; }
    bool SaysAnything(Axis axis) const;

    // The group leaves such a child where it is: a background, a badge.
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value);

    void OnEnable() override;
    void OnDisable() override { MarkDirty(); }

private:
    void Change(float& field, float value);
    void MarkDirty() const;

    std::array<LayoutSizes, 2> sizes{{{-1.0f, -1.0f, -1.0f}, {-1.0f, -1.0f, -1.0f}}};
    bool ignoreLayout = false;
};

// Gives its own rectangle the preferred size of its text or of its layout group's content; it grows around its pivot.
class SizeFitter : public Component {
public:
    enum class Fit { Width, Height, Both };

    explicit SizeFitter(Fit which = Fit::Both) : fit(which) {}

    bool Fits(Axis axis) const { return fit != (axis == kHorizontal ? Fit::Height : Fit::Width); }

    void OnEnable() override;

private:
    Fit fit;
};
