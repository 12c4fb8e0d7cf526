/*
 * Fills a list from options, keeping one item per index. AddItem finds or creates the item, gives
 * it its data, shows it and, under a column or grid layout, starts the delayed height fit. SetData
 * hides nothing, so a caller replacing the contents calls Clear first.
 */
#include "economy/quests/data_list.h"

#include "engine/canvas/layout/layout.h"
#include "engine/canvas/layout/layout_group.h"

namespace Nimbrel {

void DataList::SetData(const DataListOptions& data) {
    _data = data;
    for (const UIBehaviourOptions& options : data.list) AddItem(options, _data.prefab);
}

void DataList::AddItem(const UIBehaviourOptions& options, const ObjectTemplate& itemTemplate) {
    UIBehaviour* item = GetItem(options.index);
    if (!item) {
        // Only a new item needs the template; an existing one is updated without it.
        if (!itemTemplate) return;
        items[options.index] = CreateInstance(itemTemplate, &GetTransform(), true).GetComponent<UIBehaviour>();
        item = &*items[options.index];
    }
    // Comes before the activation, so a hidden item does not reappear with its old contents.
    item->SetData(options);
    item->SetActive(true);
    if (GetComponent<VerticalLayoutGroup>() || GetComponent<GridLayoutGroup>()) UpdateHeight();
}

Object& DataList::CreateInstance(const ObjectTemplate& itemTemplate, Transform* parent, bool isActive) {
    Object& instance = itemTemplate.InstantiateInactive(parent);
    instance.SetActive(isActive);
    return instance;
}

void DataList::Clear() {
    // Looping here relies on Remove leaving the map unchanged.
    for (const auto& [key, item] : items) Remove(key);
}

void DataList::Remove(int itemId) {
    if (const UIBehaviour* item = GetItem(itemId)) item->SetActive(false);
}

UIBehaviour* DataList::GetItem(int itemId) const {
    const auto found = items.find(itemId);
    return found != items.end() ? found->second.Get() : nullptr;
}

void DataList::Refresh() {
    for (const auto& [key, item] : items) {
        if (item) item->Refresh();
    }
}

Routine DataList::_UpdateHeight() {
    constexpr float kSettleSeconds = 0.1f;
    co_await Seconds(kSettleSeconds);
    rectTransform->SetSize(kVertical, Layout::PreferredHeight(*rectTransform));
}

}  // namespace Nimbrel
