#pragma once

#include <string>
#include <vector>

#include "core/utilities/type_name.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene.h"
#include "ui/panels/panel.h"

// A stack of panels, each made on first use from the template named "Prefabs/UI/Panels/NAME/NAME" after its type.
class PanelStack : public Component {
public:
    // What happens to the panel on top. Only Duplicate shows a panel that is on the stack already.
    enum class ShowType { DissmissCurrent, PauseCurrent, KeepCurrent, Duplicate };

    std::string PrefabResourcesPath = "Prefabs/UI/Panels/";

    // Null, with an error, when it cannot be made.
    template <class P>
    P* GetPanel() {
        return static_cast<P*>(GetPanel(TypeName<P>()));
    }

    template <class P>
    void Show(const std::any& data = {}, ShowType showType = ShowType::DissmissCurrent) {
        Show(TypeName<P>(), data, showType);
    }

    // Only the panel on top can be hidden. The one below it shows again.
    template <class P>
    void Hide(const std::any& data = {}) {
        Hide(TypeName<P>(), data);
    }

    void Back();
    void HideAll();

protected:
    // An object with a canvas that is laid out for the present screen.
    static Object& CreateCanvasObject(std::string name);

private:
    Panel* GetPanel(const std::string& name);
    Panel* LoadPanel(const std::string& name);
    void Show(const std::string& name, const std::any& data, ShowType showType);
    void Hide(const std::string& name, const std::any& data);
    Panel* Top();
    void ShowTopAgain();

    std::vector<Ref<Panel>> panels;    // one of each type
    std::vector<Ref<Panel>> activing;  // the stack, with its top last
};

// The one stack of type T, which makes itself when it is first needed and outlives the scenes.
template <class T>
class UIPanels : public PanelStack {
public:
    static T& Instance() {
        if (instance) return *instance;
        if (T* placed = Scene::FindComponent<T>()) return *placed;
        return CreateCanvasObject(TypeName<T>()).template AddComponent<T>();
    }

    void OnCreate() override {
        if (instance) return DestroyNow(GetObject());
        instance = static_cast<T*>(this);
        GetObject().KeepAcrossScenes();
    }

private:
    static inline Ref<T> instance;
};
