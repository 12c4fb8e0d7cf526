#pragma once

#include "engine/storage/record.h"

// The short keys of the records in the preference store. Players' saves depend on them.
struct JsonKey {
    static constexpr std::string_view LevelProgression = "lp";
    static constexpr std::string_view InventoryKey = "ivt";
    static constexpr std::string_view GearInventoryKey = "git";

    static constexpr std::string_view CurrentLv = "cl";
    static constexpr std::string_view OwnedExp = "oe";
    static constexpr std::string_view ItemSlot = "is";
    static constexpr std::string_view ItemId = "i";
    static constexpr std::string_view Amount = "a";
    static constexpr std::string_view WeaponrySlotLevel = "wsl";
    static constexpr std::string_view ShieldSlotLevel = "ssl";
    static constexpr std::string_view CoreSlotLevel = "csl";
    static constexpr std::string_view EngineSlotLevel = "esl";
};

// Reads one value of a JSON record that may lack it.
struct JK {
    template <class T>
    static T Get(Archive& node, std::string_view key, T fallback) {
        node.Field(key, fallback);
        return fallback;
    }
};
