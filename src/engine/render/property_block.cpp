/*
 * An id is a name's position in one list that the whole program shares, and a block searches its
 * few id and value pairs from the front.
 */
#include "engine/render/property_block.h"

#include <algorithm>
#include <string>

int ShaderProperty::Id(std::string_view name) {
    // The first five must keep the order of the constants in ShaderProperty. Names are only
    // appended, so ids stay valid; the first new name gets 5.
    static std::vector<std::string> names{"_BaseColor", "_Color", "_Alpha", "_EmissionColor", "_FillPercent"};
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        found = names.emplace(names.end(), name);
    }
    return static_cast<int>(found - names.begin());
}

void MaterialPropertyBlock::SetVector(int id, Vector4 value) {
    for (auto& [storedId, stored] : values) {
        if (storedId == id) {
            stored = value;
            return;
        }
    }
    // Growing the vector may move the values, which ends the life of pointers from Find.
    values.emplace_back(id, value);
}

Color MaterialPropertyBlock::GetColor(int id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vector4 MaterialPropertyBlock::GetVector(int id) const {
    const Vector4* value = Find(id);
    return value != nullptr ? *value : Vector4(0.0f);
}

const Vector4* MaterialPropertyBlock::Find(int id) const {
    for (const auto& [storedId, stored] : values) {
        if (storedId == id) {
            return &stored;
        }
    }
    return nullptr;
}
