#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// A scene change that was asked for in the background. It is ready a frame later, and then waits at a progress of 0.9
// for as long as activation is held back.
class AsyncOperation {
public:
    bool allowSceneActivation = true;

    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1.0f; }

private:
    friend class Scene;

    float progress = 0.0f;
};

// The objects that exist, and the list of scenes. A scene is a named function that builds its objects.
//
// A change of scene happens at the very end of the frame: the code after the request still runs in the old scene, and
// the old scene is destroyed before the new one is built.
class Scene {
public:
    // Scenes are numbered in the order in which they are registered; the program starts in scene 0.
    static void Register(std::string name, std::function<void()> builder);
    static int Count();
    static int IndexOf(std::string_view name);  // -1 for an unknown name
    static int ActiveIndex();                   // -1 before the first scene
    static const std::string& ActiveName();
    static const std::string& NameAt(int index);
    static int LoadCount();  // goes up with every change of scene, a reload included

    // An unknown scene logs an error and changes nothing. Of several requests in a frame, the last counts.
    static void Load(std::string_view name);
    static void Load(int index);
    static std::shared_ptr<AsyncOperation> LoadInBackground(int index);

    // Runs `wiring` with all callbacks held back, so that it can add components and link them in any order.
    static void Wire(const std::function<void()>& wiring);

    static const std::vector<Transform*>& Roots();
    static std::size_t ObjectCount();

    // These look at active objects only, in hierarchy order. They walk the whole scene.
    template <class T>
    static T* FindComponent() {
        for (const Transform* root : Roots()) {
            if (!root->GetObject().IsActiveSelf()) continue;
            if (T* found = root->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindComponents() {
        std::vector<T*> found;
        for (const Transform* root : Roots()) {
            if (root->GetObject().IsActiveSelf()) root->GetObject().AppendComponentsInChildren(found, false);
        }
        return found;
    }

    static Object* FindObject(std::string_view name);
    static std::vector<Object*> FindObjectsWithTag(std::string_view tag);

    // Destroys every object, kept ones included. For the end of the program, outside any frame.
    static void Clear();

private:
    friend class FrameLoop;

    static void CarryOutRequestedChange();
};
