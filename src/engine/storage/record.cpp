/*
 * Carries vectors, rotations and colours through an archive, with one function for both
 * directions.
 */
#include "engine/storage/record.h"

#include <fmt/format.h>

namespace {

// A lone number fills every axis, so 2 read as a Vector3 gives (2, 2, 2). The length is checked
// only when reading.
template <int Size>
void TransferVector(Archive& archive, glm::vec<Size, float>& vector) {
    if (archive.IsNumber()) {
        vector = glm::vec<Size, float>(archive.As<float>());
        return;
    }
    if (archive.IsReading() && (!archive.IsList() || archive.ListSize() != Size)) {
        archive.Fail(fmt::format("a list of {} numbers", Size));
    }
    for (int axis = 0; axis < Size; ++axis) archive.Element(axis).Value(vector[axis]);
}

// Clamping first keeps the result within two hex digits: 1.5 becomes 1, then 255, written FF.
int ToByte(float channel) {
    return RoundToInt(Clamp01(channel) * 255.0f);
}

}  // namespace

void Transfer(Archive& archive, Vector2& value) {
    TransferVector(archive, value);
}
void Transfer(Archive& archive, Vector3& value) {
    TransferVector(archive, value);
}
void Transfer(Archive& archive, Vector4& value) {
    TransferVector(archive, value);
}

void Transfer(Archive& archive, Quaternion& value) {
    Vector3 angles = ToEuler(value);
    Transfer(archive, angles);
    // Skipped when writing, so that saving does not alter the rotation by a trip through angles.
    if (archive.IsReading()) value = Euler(angles);
}

void Transfer(Archive& archive, Color& value) {
    if (!archive.IsReading()) {
        std::string text = fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(value.r), ToByte(value.g), ToByte(value.b),
                                       ToByte(value.a));
        return archive.Value(text);
    }
    const std::optional<Color> color = Color::Parse(archive.As<std::string>());
    // Fail must not return here, as the next line needs a colour.
    if (!color) archive.Fail("a colour: #RRGGBB, #RRGGBBAA or a name from the palette");
    value = *color;
}
