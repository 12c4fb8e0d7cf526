#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object_template.h"

class ParticleSystem;
struct EmitterSettings;

// The particle effects under assets/effects/, by name ("Minigun Hit"). An effect is a list of emitters: the first
// becomes the main particle system, and the others its children. An unknown name is fatal, like any bad asset.
class Effects {
public:
    enum class Start {
        WhenPlayed,     // a muzzle flash
        WhenActivated,  // an aura, shown and hidden with its object
    };

    // Builds the effect as a new object under `parent`. Under an interface object it is drawn on the canvas, in canvas
    // units; anywhere else, in the world.
    static ParticleSystem& Create(std::string_view name, Transform* parent, Start start = Start::WhenPlayed);
    // The same as a template, for pools.
    static ObjectTemplate Template(std::string_view name, Start start = Start::WhenPlayed);

    // Reads every file now, so that a bad one is found at the start.
    static void LoadAll();
    static const std::vector<EmitterSettings>& Emitters(std::string_view name);
    static std::vector<std::string> Names();
};
