#pragma once

// What the gear, fusion and ship screens have in common.

#include "core/pools/studio_pool_extensions.h"
#include "gear/inventory/gear_inventory.h"
#include "tween/ui_particles/ui_particle_system.h"
#include "ui/buttons/button_explorer.h"
#include "ui/frames/ferrow_frame.h"

using GameSystem::Common::UI::FerrowFrame;

class UnlockFeature;

namespace GearUI {

using Sparks = Corvane::UI::Particle::UIParticleSystem;

GearInventory& Owned();
// From 0.
int PlayerLevel();
// Asks one of the player level's gates, such as &UnlockFeature::CanUnlockEnhanceShip.
bool IsUnlocked(bool (UnlockFeature::*gate)(int) const);

// Takes a piece out of the slot that holds it, if one does, and out of the inventory.
void Discard(const GearPtr& gear);

// A piece's secondary stats in the order it gained them. One that the tables lack is null.
std::vector<const Gear_Data::RankStat*> SecondStatsOf(const GearSoftData& gear);
// "Attack + 12". A level outside the table reads as its nearer end.
std::string Describe(const Gear_Data::LevelStatData& stat, int levelIndex);

// These take a piece that has a definition.
void ShowPiece(Image& icon, Image& frame, const GearSoftData& gear);
void ShowRarityTag(Image& tag, Text& name, const Gear_Data::RaretyData& rarity);

void PlayButtonSound();
void PlayBackSound();
void Burst(Sparks& sparks);
// Swells a label and brings it back to `restScale`, each in `stepTime` seconds.
void Pulse(const Component& label, float stepTime, Vector3 restScale = kOne);

// Leaves exactly `count` cells showing: it spawns the missing ones, and hides spare ones for later.
template <class Cell>
void FitCells(std::vector<Ref<Cell>>& cells, std::size_t count, const ObjectTemplate& prefab, Transform& container,
              Vector3 scale = kOne) {
    while (cells.size() < count) {
        cells.emplace_back(Halvek::Spawn<Cell>(prefab, {.parent = &container, .scale = scale}));
    }
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->SetActive(i < count);
}

}  // namespace GearUI
