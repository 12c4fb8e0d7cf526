#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/object_template.h"

template <class T>
class ContainerBase;

// A cell that shows one element of a list.
template <class T>
class ItemBase : public Component {
public:
    Ref<ContainerBase<T>> view;  // empty for a cell that something else fills
    int index = 0;

    virtual void UpdateUI(ContainerBase<T>* container, const T& /*data*/) { view = container; }
};

// Shows a cell for each element of its data whenever it is enabled. Spare cells are hidden and kept for later.
template <class T>
class ContainerBase : public Component {
public:
    ObjectTemplate itemPrefab;  // carries an ItemBase<T>
    Ref<Transform> parent;

    virtual std::vector<T> GetData() = 0;
    void OnEnable() override { Generate(); }

    virtual void Generate() {
        const std::vector<T> data = GetData();
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (i == items.size()) AddItem();
            items[i]->UpdateUI(this, data[i]);
            items[i]->SetActive(true);
        }
        for (std::size_t i = data.size(); i < items.size(); ++i) items[i]->SetActive(false);
    }

    virtual void ResetItem() {}

    const std::vector<Ref<ItemBase<T>>>& Items() const { return items; }
    // Null for an index out of range.
    ItemBase<T>* GetItem(int index) const {
        return index >= 0 && index < std::ssize(items) ? items[static_cast<std::size_t>(index)].Get() : nullptr;
    }

private:
    void AddItem() {
        const Object& cell = itemPrefab.Instantiate(parent);
        cell.GetTransform().SetLocalScale(1.0f);
        items.emplace_back(cell.GetComponent<ItemBase<T>>());
    }

    std::vector<Ref<ItemBase<T>>> items;
};
