/*
 * Keeps builder functions under names and turns them into wired objects. Copies of a template
 * share one Recipe, and with it one prototype. Each way to instantiate ends in Build, which runs
 * the builder and then an optional finishing step inside a single Scene::Wire call. Archives hold
 * just the name, which is looked up again on reading.
 */
#include "engine/scene/object_template.h"

#include <map>

#include "engine/scene/errors.h"
#include "engine/scene/scene.h"
#include "engine/storage/record.h"

struct ObjectTemplate::Recipe {
    // The Ref gives null if the prototype is already destroyed, and Destroy ignores null.
    ~Recipe() { Destroy(prototype.Get()); }

    std::string name;
    Builder builder;
    Ref<Object> prototype;
};

namespace {

std::map<std::string, ObjectTemplate, std::less<>>& Registry() {
    static auto* registry = new std::map<std::string, ObjectTemplate, std::less<>>;
    return *registry;
}

}  // namespace

ObjectTemplate::ObjectTemplate(std::string name, Builder builder) : recipe(std::make_shared<Recipe>()) {
    recipe->name = std::move(name);
    recipe->builder = std::move(builder);
}

ObjectTemplate ObjectTemplate::Register(std::string name, Builder builder) {
    // An existing entry stays as it was, since emplace does not overwrite. `name` is copied, not
    // moved, because the error message still needs it.
    const auto [entry, isNew] = Registry().emplace(name, ObjectTemplate(name, std::move(builder)));
    if (!isNew) throw FatalError("Two object templates are named \"" + name + "\"");
    return entry->second;
}

ObjectTemplate ObjectTemplate::Find(std::string_view name) {
    const auto entry = Registry().find(name);
    return entry == Registry().end() ? ObjectTemplate() : entry->second;
}

ObjectTemplate ObjectTemplate::Named(std::string_view name) {
    ObjectTemplate found = Find(name);
    if (!found) throw FatalError("No object template is named \"" + std::string(name) + "\"");
    return found;
}

const std::string& ObjectTemplate::Name() const {
    static const std::string kNone;
    return recipe ? recipe->name : kNone;
}

Object& ObjectTemplate::Instantiate(Transform* parent) const {
    return Build(parent, {});
}

Object& ObjectTemplate::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    return Build(parent, [&](Object& copy) { copy.GetTransform().SetPositionAndRotation(position, rotation); });
}

Object& ObjectTemplate::InstantiateInactive(Transform* parent) const {
    return Build(parent, [](Object& copy) { copy.SetActive(false); });
}

const Object& ObjectTemplate::Prototype() const {
    // A destroyed prototype reads as null and is built anew. An empty template also gets past this
    // line, but Build throws before `recipe` is used below.
    if (recipe && recipe->prototype) return *recipe->prototype;
    Object& prototype = InstantiateInactive();
    prototype.KeepAcrossScenes();
    recipe->prototype = prototype;
    return prototype;
}

Object& ObjectTemplate::Build(Transform* parent, const std::function<void(Object&)>& finish) const {
    if (!recipe) throw std::logic_error("An empty object template cannot be instantiated.");
    Object* copy = nullptr;
    Scene::Wire([&] {
        copy = &recipe->builder(parent);
        copy->SetName(recipe->name);
        // Comes last, so a position given by the caller wins over the builder's.
        if (finish) finish(*copy);
    });
    return *copy;
}

void Transfer(Archive& archive, ObjectTemplate& value) {
    std::string name = value.Name();
    Transfer(archive, name);
    if (!archive.IsReading()) return;
    value = ObjectTemplate::Find(name);
    // An empty name reads as no template; any other must be registered.
    archive.Require(value || name.empty(), "the name of an object template");
}
