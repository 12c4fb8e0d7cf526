#pragma once

#include "engine/scene/scene.h"
#include "engine/storage/record.h"

namespace Corvane {

// A scene as a field of a record.
class SceneObject {
public:
    int scene = -1;  // its index, or -1 for none; the name is what is stored

    const std::string& Path() const { return path; }
    const std::string& Name() const { return name; }

    void Fields(Archive& archive) {
        if (!archive.IsReading()) DescribeScene();
        archive.FieldList("path, name", path, name);
        if (archive.IsReading()) scene = Scene::IndexOf(name);
    }

private:
    void DescribeScene() {
        name = scene >= 0 ? Scene::NameAt(scene) : "";
        if (scene < 0) path.clear();
    }

    std::string path;
    std::string name;
};

}  // namespace Corvane
