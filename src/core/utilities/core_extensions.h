#pragma once

// Small operations on vectors, transforms, graphics and lists. Vectors and colours come back as new values.

#include <iterator>

#include "core/utilities/type_name.h"
#include "engine/scene/color.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"

class Graphic;
class Rigidbody;

namespace Corvane {
inline namespace CoreExtensions {

// No offset, no rotation and a scale of one: in the parent's space, and in the world.
Transform& ResetLocal(Transform& transform);
Transform& ResetGlobal(Transform& transform);

inline Vector3 SetX(Vector3 vector, float value) {
    return {value, vector.y, vector.z};
}
inline Vector3 SetY(Vector3 vector, float value) {
    return {vector.x, value, vector.z};
}
inline Vector3 SetZ(Vector3 vector, float value) {
    return {vector.x, vector.y, value};
}
inline Vector2 SetX(Vector2 vector, float value) {
    return {value, vector.y};
}
inline Vector2 SetY(Vector2 vector, float value) {
    return {vector.x, value};
}

inline Vector3 AddToX(Vector3 vector, float value) {
    return {vector.x + value, vector.y, vector.z};
}
inline Vector3 AddToY(Vector3 vector, float value) {
    return {vector.x, vector.y + value, vector.z};
}
inline Vector3 AddToZ(Vector3 vector, float value) {
    return {vector.x, vector.y, vector.z + value};
}

inline Vector3 MultX(Vector3 vector, float value) {
    return {vector.x * value, vector.y, vector.z};
}
inline Vector3 MultY(Vector3 vector, float value) {
    return {vector.x, vector.y * value, vector.z};
}
inline Vector3 MultZ(Vector3 vector, float value) {
    return {vector.x, vector.y, vector.z * value};
}

inline Vector3 Mult(Vector3 vector, Vector3 other) {
    return vector * other;
}
inline Vector3 ToVector3(float value) {
    return Vector3(value);
}

inline Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}
// From 0 to 255.
inline Color SetAlpha(Color color, int alpha) {
    return color.WithAlpha(static_cast<float>(alpha) / 255.0f);
}
Graphic& SetAlpha(Graphic& graphic, float alpha);

void SetVelocity(Rigidbody& body, Vector3 velocity);

// A point at the same height, in a direction of whole degrees.
Vector3 GetRandomPositionAroundObject(Vector3 position, float radius);
Vector3 GetRandomPositionAroundObject(Vector3 position, float minRadius, float maxRadius);

// Links `component` to the object's T. Without one it logs an error, empties the link and gives false.
template <class T>
bool CacheComponent(const Object& object, Ref<T>& component) {
    component = object.GetComponent<T>();
    if (!component) Log::Error("{0} doesn't have {1} script added to it", object.Name(), TypeName<T>());
    return component != nullptr;
}

template <class T>
T& GetOrSetComponent(Object& object) {
    return object.GetOrAddComponent<T>();
}

// Both throw for an empty list.
template <class List>
auto& GetRandomItem(List& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}
template <class List>
auto& Last(List& list) {
    return list.at(list.size() - 1);
}

template <class List>
bool IsInRange(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// A list that may be missing is given as a pointer.
template <class List>
bool IsNullOrEmpty(const List& list) {
    if constexpr (std::is_pointer_v<List>) {
        return !list || list->empty();
    } else {
        return list.empty();
    }
}

template <class List>
bool SafeSequenceEqual(const List* a, const List* b) {
    return a && b ? *a == *b : a == b;
}

template <class List, class Selector>
float Sum(const List& list, Selector selector) {
    float sum = 0.0f;
    for (const auto& element : list) sum += selector(element);
    return sum;
}

}  // namespace CoreExtensions
}  // namespace Corvane
