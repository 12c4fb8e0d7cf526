/*
 * Draws a random element from a list, where an entry of weight 3 comes up three times as often as
 * one of weight 1.
 */
#pragma once

#include "engine/scene/log.h"
#include "engine/scene/object_template.h"
#include "engine/scene/random.h"
#include "engine/storage/record.h"

namespace Corvane {

template <class T>
struct WeightedItem {
    float weight = 1.0f;
    T item{};
    FIELDS(weight, item)
};

// Items that are drawn with odds in proportion to their weights.
template <class T>
class WeightedList {
public:
    WeightedList() = default;
    explicit WeightedList(std::vector<WeightedItem<T>> list) : items(std::move(list)) {}

    // Add may reallocate the vector, so references from here and pointers from GetRandomItem do
    // not outlive it.
    const std::vector<WeightedItem<T>>& Items() const { return items; }
    void Add(WeightedItem<T> item) { items.push_back(std::move(item)); }

    float TotalWeight() const {
        float total = 0.0f;
        for (const WeightedItem<T>& entry : items) total += entry.weight;
        return total;
    }

    // Null, with an error, for an empty list.
    const T* GetRandomItem() const {
        if (items.empty()) {
            Log::Error("Weighted list can't be empty");
            return nullptr;
        }
        const float total = TotalWeight();
        if (total == 0.0f) {
            Log::Warning("All weights are 0. Returning element with index 0.");
            return &items.front().item;
        }

        // Walks the running sum until it reaches the draw. With weights 1 and 3 the total is 4; a
        // draw of 2.5 passes the first entry (1) and stops at the second (4).
        const float drawn = Random::Range(0.0f, total);
        float sum = 0.0f;
        for (const WeightedItem<T>& entry : items) {
            sum += entry.weight;
            if (sum >= drawn) return &entry.item;
        }
        // Reached only when no running sum gets up to the draw, so a non-empty list still yields
        // an item.
        return &items.front().item;
    }

    FIELDS(items)

private:
    std::vector<WeightedItem<T>> items;
};

using WeightedObjectList = WeightedList<ObjectTemplate>;

}  // namespace Corvane
