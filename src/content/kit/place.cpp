/*
 * Turns distances from a parent's edges or middle into anchors, position and size. Pinned serves
 * the places of fixed size, Band widens such a place to the parent's width, and Fill ties a
 * rectangle to the four sides. Where the anchors are apart, size is what is added to the parent's
 * own, hence the negative values.
 */
#include "content/kit/place.h"

namespace {

Place Pinned(Vector2 anchor, float x, float y, float width, float height) {
    // Positions run right and up, so x is turned round at a right edge and y at a top edge:
    // TopRight(8, 8, ...) gives (-8, -8). An anchor of 0 or 0.5 keeps the sign.
    const Vector2 inwards(anchor.x == 1.0f ? -x : x, anchor.y == 1.0f ? -y : y);
    return {anchor, anchor, inwards, {width, height}};
}

Place Band(float anchorY, float y, float height, float margin) {
    // With a margin of 20 the width is -40, which makes 1040 in a parent 1080 wide once
    // anchorMax.x is 1.
    Place place = Pinned({0.0f, anchorY}, 0.0f, y, -2.0f * margin, height);
    place.anchorMax.x = 1.0f;
    return place;
}

}  // namespace

namespace at {

Place Center(float x, float y, float width, float height) {
    return Pinned({0.5f, 0.5f}, x, y, width, height);
}
Place Top(float x, float y, float width, float height) {
    return Pinned({0.5f, 1.0f}, x, y, width, height);
}
Place Bottom(float x, float y, float width, float height) {
    return Pinned({0.5f, 0.0f}, x, y, width, height);
}
Place Left(float x, float y, float width, float height) {
    return Pinned({0.0f, 0.5f}, x, y, width, height);
}
Place Right(float x, float y, float width, float height) {
    return Pinned({1.0f, 0.5f}, x, y, width, height);
}
Place TopLeft(float x, float y, float width, float height) {
    return Pinned({0.0f, 1.0f}, x, y, width, height);
}
Place TopRight(float x, float y, float width, float height) {
    return Pinned({1.0f, 1.0f}, x, y, width, height);
}
Place BottomLeft(float x, float y, float width, float height) {
    return Pinned({0.0f, 0.0f}, x, y, width, height);
}
Place BottomRight(float x, float y, float width, float height) {
    return Pinned({1.0f, 0.0f}, x, y, width, height);
}
Place Sized(float width, float height) {
    return Center(0.0f, 0.0f, width, height);
}

Place Fill(float margin) {
    return Fill(margin, margin, margin, margin);
}

Place Fill(float left, float top, float right, float bottom) {
    // Uneven margins move the middle by half their difference: left 84 and right 20 give x = 32
    // and a width 104 less than the parent's.
    return {Vector2(0.0f), Vector2(1.0f), Vector2(left - right, bottom - top) * 0.5f,
            -Vector2(left + right, top + bottom)};
}

Place TopBand(float y, float height, float margin) {
    return Band(1.0f, y, height, margin);
}
Place MiddleBand(float y, float height, float margin) {
    return Band(0.5f, y, height, margin);
}
Place BottomBand(float y, float height, float margin) {
    return Band(0.0f, y, height, margin);
}

}  // namespace at
