#pragma once

class Component;
class Object;
class Referable;

namespace Corvane {

// Requests to the authoring tools. In the running game they do nothing.
class RuntimeEditorUtils {
public:
    static void SetDirty(const Referable* /*changed*/) {}
    static void MoveComponentUp(const Component* /*component*/) {}
    static void MoveComponentDown(const Component* /*component*/) {}
    static void ToggleVisibility(const Object* /*object*/) {}
    static void TogglePicking(const Object* /*object*/) {}
};

}  // namespace Corvane
