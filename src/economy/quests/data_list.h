#pragma once

#include <map>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/object_template.h"

namespace Nimbrel {

// What one item of a list shows.
struct UIBehaviourOptions {
    int index = 0;  // the item's key in its list
    std::string itemId;
};

struct DataListOptions : UIBehaviourOptions {
    ObjectTemplate prefab;  // with a UIBehaviour on its root
    std::vector<UIBehaviourOptions> list;
};

// The base of a list's items.
class UIBehaviour : public Component {
public:
    Ref<RectTransform> rectTransform;

    virtual void SetData(const UIBehaviourOptions& options) { _options = options; }
    virtual void Refresh() {}

    const UIBehaviourOptions& _GetOptions() const { return _options; }
    const std::string& GetItemId() const { return _options.itemId; }

    // The first T on the item or above it, and on the item or below it.
    template <class T>
    T* Up() const {
        return GetComponentInParent<T>();
    }
    template <class T>
    T* Down() const {
        return GetComponentInChildren<T>();
    }

    void OnCreate() override { rectTransform = RectOf(*this); }

private:
    UIBehaviourOptions _options;
};

// Fills its own object with copies of a template. Items are never destroyed: a removed one is hidden, and comes back
// when its key is added again. In a column or a grid, the list grows as tall as its items.
class DataList : public UIBehaviour {
public:
    using UIBehaviour::SetData;
    void SetData(const DataListOptions& data);
    void AddItem(const UIBehaviourOptions& options, const ObjectTemplate& itemTemplate);
    static Object& CreateInstance(const ObjectTemplate& itemTemplate, Transform* parent, bool isActive);

    void Clear();
    void Remove(int itemId);
    UIBehaviour* GetItem(int itemId) const;
    void Refresh() override;

    // Fits the list's height to its items, once they have had a moment to settle.
    void UpdateHeight() { StartRoutine(_UpdateHeight()); }

private:
    Routine _UpdateHeight();

    DataListOptions _data;
    std::map<int, Ref<UIBehaviour>> items;
};

}  // namespace Nimbrel
