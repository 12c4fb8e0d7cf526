#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/maths.h"

class Archive;
class Object;
class Transform;

// A recipe for an object: a named function that builds one under a parent and returns its root. A cheap value that
// may be empty; copies are equal. As a field of a record it is the name of a registered template ("" for none).
class ObjectTemplate {
public:
    using Builder = std::function<Object&(Transform* parent)>;

    ObjectTemplate() = default;
    // A template that only code refers to. The builder outlives the scene, so it captures only values.
    ObjectTemplate(std::string name, Builder builder);

    static ObjectTemplate Register(std::string name, Builder builder);
    static ObjectTemplate Find(std::string_view name);   // empty for an unknown name
    static ObjectTemplate Named(std::string_view name);  // an unknown name is fatal

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const ObjectTemplate&) const = default;
    const std::string& Name() const;

    // Builds a copy, named after the template. It is wired whole, and placed, before any OnCreate runs.
    Object& Instantiate(Transform* parent = nullptr) const;
    Object& Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;
    // A copy that is not created until it is first activated.
    Object& InstantiateInactive(Transform* parent = nullptr) const;

    // One copy that is never activated, for reading which components and settings the template has.
    const Object& Prototype() const;

private:
    struct Recipe;

    Object& Build(Transform* parent, const std::function<void(Object&)>& finish) const;

    std::shared_ptr<Recipe> recipe;
};

void Transfer(Archive& archive, ObjectTemplate& value);
