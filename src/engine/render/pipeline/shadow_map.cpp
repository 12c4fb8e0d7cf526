#include "engine/render/pipeline/shadow_map.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/sun.h"
#include "engine/scene/object.h"

namespace {

constexpr float kCasterRange = 30.0f;  // how far towards the sun a thing outside the picture still casts a shadow
constexpr float kSizeStep = 2.0f;      // the covered area grows in steps, so a shaking camera does not change it
constexpr float kDepthStep = 8.0f;     // and so does the range of depth, so that the depth of a texel stays the same
// The next frame looks the map up as well, so it reaches as far beyond the picture as a camera moves in a frame.
constexpr float kNextFrameReach = 0.5f;

// The point of a line of sight that is nearest to a height.
Vector3 PointAtHeight(Vector3 near, Vector3 far, float height) {
    const float drop = near.y - far.y;
    return glm::mix(near, far, std::abs(drop) < 1e-4f ? 1.0f : std::clamp((near.y - height) / drop, 0.0f, 1.0f));
}

// The sun's axes, rolled so that the map's long side lies along the camera's view of the ground.
Matrix4 SunAxes(const View& camera, Vector3 direction) {
    const Vector3 alongGround = glm::cross(camera.right, Vector3(0.0f, 1.0f, 0.0f));
    const bool usable = glm::length(glm::cross(alongGround, direction)) > 0.1f;
    return glm::lookAtLH(Vector3(0.0f), direction, usable ? alongGround : camera.right);
}

}  // namespace

const View& ShadowMap::Aim(const View& view, int newSize) {
    if (newSize != size) {
        size = newSize;
        texture.Release();
    }
    placement = {};
    return sunView.emplace(view);
}

const View& ShadowMap::Fit(const Camera& camera, const Sun& sun, int newSize) {
    const Matrix4 axes = SunAxes(camera.GetView(), sun.GetTransform().Forward());
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high(std::numeric_limits<float>::lowest());
    for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        const Vector3 near = camera.ViewportToWorldPoint({corner, camera.nearClipPlane});
        const Vector3 far = camera.ViewportToWorldPoint({corner, std::min(camera.farClipPlane, sun.shadowDistance)});
        for (const float height : {sun.shadowFloor, sun.shadowCeiling}) {
            Vector3 point = PointAtHeight(near, far, height);
            point.y = height;
            const Vector3 seenBySun(axes * Vector4(point, 1.0f));
            low = glm::min(low, seenBySun);
            high = glm::max(high, seenBySun);
        }
    }

    low -= Vector3(kNextFrameReach, kNextFrameReach, 0.0f);
    high += Vector3(kNextFrameReach, kNextFrameReach, 0.0f);

    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vector2 covered = glm::ceil(Vector2(high - low) / kSizeStep + 0.1f) * kSizeStep;
    ShadowPlacement fitted;
    fitted.axes = axes;
    fitted.texel = covered / static_cast<float>(newSize);
    fitted.corner = Vector2Int(glm::floor((Vector2(low + high) - covered) / 2.0f / fitted.texel));
    fitted.size = newSize;
    fitted.nearest = std::floor((low.z - kCasterRange) / kDepthStep) * kDepthStep;
    fitted.farthest = std::ceil((high.z + 1.0f) / kDepthStep) * kDepthStep;
    return Aim(fitted);
}

const View& ShadowMap::Aim(const ShadowPlacement& newPlacement) {
    const View& aimed = Aim(newPlacement.MakeView(), newPlacement.size);
    placement = newPlacement;
    texelSize = std::max(placement.texel.x, placement.texel.y);
    return aimed;
}

bool ShadowPlacement::SharesGridWith(const ShadowPlacement& other) const {
    return axes == other.axes && texel == other.texel && nearest == other.nearest && farthest == other.farthest;
}

ShadowPlacement ShadowPlacement::Grown(int texels) const {
    ShadowPlacement grown = *this;
    grown.corner -= texels;
    grown.size += 2 * texels;
    return grown;
}

View ShadowPlacement::MakeView() const {
    const Vector2 start = Vector2(corner) * texel;
    const Vector2 end = Vector2(corner + size) * texel;
    return {axes, glm::orthoLH_NO(start.x, end.x, start.y, end.y, nearest, farthest)};
}

void ShadowMap::BeginDrawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    if (!texture.Exists()) {
        glBindTexture(GL_TEXTURE_2D, texture.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Name(), 0);
        glBindTexture(GL_TEXTURE_2D, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The outermost texels stay empty, so that everything beyond the map is lit.
    glScissor(1, 1, size - 2, size - 2);
    glEnable(GL_SCISSOR_TEST);
}

void ShadowMap::CopyFrom(ShadowMap& larger) {
    const Vector2Int offset = placement.corner - larger.placement.corner;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, larger.framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Name());
    glBlitFramebuffer(offset.x + 1, offset.y + 1, offset.x + size - 1, offset.y + size - 1, 1, 1, size - 1, size - 1,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
}

void ShadowMap::BindTexture(int unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glActiveTexture(GL_TEXTURE0);
}

Matrix4 ShadowMap::LookupMatrix() const {
    return glm::scale(glm::translate(Matrix4(1.0f), Vector3(0.5f)), Vector3(0.5f)) * sunView->viewProjection;
}
