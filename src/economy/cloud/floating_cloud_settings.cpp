/*
 * Builds the description of a cloud kind, either round a given icon template or by making one from
 * a sprite. The setters return the object itself, so calls can be chained.
 */
#include "economy/cloud/floating_cloud_settings.h"

#include "engine/canvas/graphics/image.h"

namespace Corvane {
namespace {

// The lambda holds its own copies of name, icon and size, as it runs long after this call. Icons
// ignore raycasts, so they do not block presses on what they fly over.
ObjectTemplate IconTemplate(const std::string& name, Sprite icon, Vector2 size) {
    return {name, [name, icon, size](Transform* parent) -> Object& {
                Object& object = Object::Create<RectTransform>(name, parent);
                RectOf(object).SetSizeDelta(size);
                object.AddComponent<Image>(icon).raycastTarget = false;
                return object;
            }};
}

}  // namespace

FloatingCloudSettings::FloatingCloudSettings(std::string kindName, ObjectTemplate iconTemplate)
    : name(std::move(kindName)), prefab(std::move(iconTemplate)) {}

// The template is made from the member name, because kindName has been moved from by then.
FloatingCloudSettings::FloatingCloudSettings(std::string kindName, Sprite icon, Vector2 size)
    : name(std::move(kindName)), prefab(IconTemplate(name, icon, size)), sprite(icon) {}

FloatingCloudSettings& FloatingCloudSettings::SetAudio(AudioClip appear, AudioClip collect) {
    appearAudioClip = appear;
    collectAudioClip = collect;
    return *this;
}

FloatingCloudSettings& FloatingCloudSettings::SetRadius(float radius) {
    cloudRadius = radius;
    return *this;
}

}  // namespace Corvane
