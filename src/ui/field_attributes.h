#pragma once

// Notes on a field for an authoring tool: how to show it and what to offer. They do nothing in the game.

#include <string>
#include <vector>

namespace GameSystem::Common::TorvelInspector {

// One of the constants of a class.
struct ConstantFieldAttribute {
    std::string typeName;
};

struct PopupAttribute {
    std::vector<std::string> options;
};

struct RangeFieldAttribute {
    float min = 0.0f;
    float max = 1.0f;
};

// Both ends of a range, within these limits.
struct MinMaxSliderAttribute : RangeFieldAttribute {};

struct EnumFlagsFieldAttribute {};
struct ItemFieldAttribute {};
struct LayerFieldAttribute {};
struct ReadOnlyAttribute {};
struct SceneFieldAttribute {};
struct SpriteFieldAttribute {};
struct TagFieldAttribute {};
struct TextureFieldAttribute {};

}  // namespace GameSystem::Common::TorvelInspector
