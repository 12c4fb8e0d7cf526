#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/object_template.h"
#include "run/drops/base_drop_behavior.h"

// Registers the pickups of coins, resources, heals and weapon cards, which the currencies and the drop settings name.
void RegisterPickups();

// Gives a pickup's object its tag, its trigger and a child that bobs and turns, which it returns for the model.
Object& AddPickupBody(Corvane::Brakkan::BaseDropBehavior& pickup);

// The template of a weapon or a character to pick up: `model` over a glow. T is the pickup's behaviour.
//
//     ObjectTemplate::Register("Tesla Pickup", PrizePickup<WeaponDropBehavior>("weapons/tesla", 1.5f));
void AddPrizeLook(Corvane::Brakkan::BaseDropBehavior& pickup, std::string_view model, float scale);

template <class T>
ObjectTemplate::Builder PrizePickup(std::string model, float scale = 1.0f) {
    return [model = std::move(model), scale](Transform* parent) -> Object& {
        Object& root = Object::Create("Pickup", parent);
        AddPrizeLook(root.AddComponent<T>(), model, scale);
        return root;
    };
}
