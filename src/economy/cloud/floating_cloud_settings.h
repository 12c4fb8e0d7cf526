/*
 * Carries the name, icon template, sounds and radius of a cloud kind from whoever defines it to
 * the registry, which copies them into its own record. Name and template are required; the rest
 * have defaults.
 */
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"

namespace Corvane {

// Describes a kind of cloud, for FloatingCloud::RegisterCase.
class FloatingCloudSettings {
public:
    static constexpr float DEFAULT_RADIUS = 200.0f;  // canvas units

    // The template's root is an interface object with an Image.
    FloatingCloudSettings(std::string kindName, ObjectTemplate iconTemplate);
    FloatingCloudSettings(std::string kindName, Sprite icon, Vector2 size);

    FloatingCloudSettings& SetAudio(AudioClip appear, AudioClip collect);
    FloatingCloudSettings& SetRadius(float radius);

    const std::string& Name() const { return name; }
    float CloudRadius() const { return cloudRadius; }
    const ObjectTemplate& Prefab() const { return prefab; }
    // Left at its default for a kind that was built from a template.
    Sprite GetSprite() const { return sprite; }
    AudioClip AppearAudioClip() const { return appearAudioClip; }
    AudioClip CollectAudioClip() const { return collectAudioClip; }

private:
    // Must stay declared before prefab: members are initialised in this order, and the sprite
    // constructor reads name to make the template.
    std::string name;
    float cloudRadius = DEFAULT_RADIUS;
    ObjectTemplate prefab;
    Sprite sprite;
    AudioClip appearAudioClip;
    AudioClip collectAudioClip;
};

}  // namespace Corvane
