/*
 * Keeps a stack of panels and decides which of them show. Panels are found by type name, loaded
 * from a template on first request and kept in one list for reuse, while a second list holds the
 * open ones in order. Showing may first dismiss or pause the top; hiding and going back take the
 * top off and show the one below again.
 */
#include "ui/panels/ui_panels.h"

#include "engine/canvas/canvas_scaler.h"
#include "engine/scene/log.h"
#include "engine/scene/object_template.h"
#include "engine/scene/screen.h"

namespace {

// Compares the dynamic type, so the name has to be that of the most derived class. Null never
// matches, so the entry of a destroyed panel is passed over.
bool IsNamed(const Panel* panel, const std::string& name) {
    return panel && TypeName(typeid(*panel)) == name;
}

}  // namespace

Object& PanelStack::CreateCanvasObject(std::string name) {
    Object& object = Object::Create<RectTransform>(std::move(name));
    object.AddComponent<Canvas>();
    object.AddComponent<GraphicRaycaster>();
    object.AddComponent<CanvasScaler>().SetReferenceResolution(Screen::Size());
    return object;
}

Panel* PanelStack::GetPanel(const std::string& name) {
    for (Panel* panel : panels) {
        if (IsNamed(panel, name)) return panel;
    }
    Panel* loaded = LoadPanel(name);
    if (loaded) panels.emplace_back(loaded);
    return loaded;
}

Panel* PanelStack::LoadPanel(const std::string& name) {
    const ObjectTemplate prefab = ObjectTemplate::Find(fmt::format("{0}{1}/{1}", PrefabResourcesPath, name));
    if (!prefab) {
        Log::Error("[Menu] Can't find prefab at path Resources/{0}{1}/{2}", PrefabResourcesPath, name, name);
        return nullptr;
    }
    if (!IsNamed(prefab.Prototype().GetComponent<Panel>(), name)) {
        Log::Error("[Menu] {0} is not assign", name);
        return nullptr;
    }
    return prefab.Instantiate(&GetTransform()).GetComponent<Panel>();
}

void PanelStack::Show(const std::string& name, const std::any& data, ShowType showType) {
    Panel* panel = GetPanel(name);
    if (!panel) return;
    const bool isDuplicate = std::find(activing.begin(), activing.end(), panel) != activing.end();
    if (isDuplicate) {
        if (showType != ShowType::Duplicate) return;
        // This copy does not join `panels`, so GetPanel goes on returning the original.
        panel = LoadPanel(name);
    }

    Panel* current = Top();
    if (current && (showType == ShowType::DissmissCurrent || showType == ShowType::PauseCurrent)) {
        // A dismissed panel leaves the stack, while a paused one stays and shows again later. With
        // A open, showing B leaves [B] after a dismissal and [A, B] after a pause.
        if (showType == ShowType::DissmissCurrent) activing.pop_back();
        current->Hide({});
    }
    panel->Show(data, isDuplicate);
    activing.emplace_back(panel);
}

void PanelStack::Hide(const std::string& name, const std::any& data) {
    Panel* current = Top();
    if (!IsNamed(current, name)) return Log::Info("[Menu] {0} is not in current activing!", name);
    activing.pop_back();
    current->Hide(data);
    ShowTopAgain();
}

void PanelStack::Back() {
    Panel* current = Top();
    // Asked before the pop, because Panel::Back does nothing when the key is not allowed, and the
    // panel would stay visible but off the stack.
    if (!current || !current->PhysicBackEnable()) return;
    activing.pop_back();
    current->Back();
    ShowTopAgain();
}

void PanelStack::HideAll() {
    // The list is taken out first, so a panel that changes the stack while it hides does not
    // disturb this loop.
    for (Panel* panel : std::exchange(activing, {})) {
        if (panel) panel->Hide({});
    }
}

// A duplicate that was paused has destroyed itself, and no longer counts.
Panel* PanelStack::Top() {
    while (!activing.empty() && !activing.back()) activing.pop_back();
    return activing.empty() ? nullptr : activing.back().Get();
}

void PanelStack::ShowTopAgain() {
    // The data is empty, so a panel must keep what it needs from its first show. Its own flag is
    // handed back, so a duplicate is still destroyed when it next hides.
    if (Panel* top = Top()) top->Show({}, top->IsDuplicate());
}
