#pragma once

#include "economy/registry/json_key.h"
#include "engine/scene/component.h"

// Carries the player level, the items and the gear between the registry and the preference store, where each is one
// JSON text. A text that cannot be read is first copied to KEY.unreadable (or .unreadable-2, ...).
class SaveLoad {
public:
    static constexpr std::string_view levelProgression = JsonKey::LevelProgression;
    static constexpr std::string_view inventoryKey = JsonKey::InventoryKey;
    static constexpr std::string_view gearInventoryKey = JsonKey::GearInventoryKey;

    static bool Isnitialized() { return isInitialized; }

    static void Load();
    // Does nothing before Load, so that empty records never replace stored ones.
    static void Save();

    // For a store outside the device. There is none, so they do nothing.
    static void SaveLocalData(std::string_view /*json*/) {}
    static void LoadFJson() {}
    static void GameResourceLoaderLoad() {}

private:
    // Into the preferences, from where the save controller writes them with the rest.
    static void PutRecords();
    static void PutRecordsBeforeWrite();

    static inline bool isInitialized = false;
    static inline bool areRecordsPut = false;  // while Save writes them
};

// Saves when the application loses focus or quits.
class SaveLoadListener : public Component {
public:
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override { SaveLoad::Save(); }
};
