/*
 * Checks a character's data after reading, ties it to its saved level and answers from that level
 * which upgrade and look apply. AfterRead demands at least one stage and one upgrade, and the
 * clamping in NearestLevel and the lookups built on it rely on that. Init has to run before
 * UpgradeCharacter, which writes through the save.
 */
#include "player/characters/character_data.h"

#include "core/save/save_controller.h"
#include "player/characters/characters_controller.h"
#include "run/experience/experience_controller.h"

namespace Corvane::Brakkan {

void CharacterData::AfterRead(Archive& archive) const {
    archive.Require(!id.empty(), "an id");
    archive.Require(!stages.empty() && !upgrades.empty(), "at least one stage and one upgrade");
    for (const CharacterUpgrade& upgrade : upgrades) {
        const bool stageExists = upgrade.stageIndex >= 0 && upgrade.stageIndex < std::ssize(stages);
        // The index matters only where the look changes; elsewhere the default of -1 is accepted.
        archive.Require(!upgrade.changeStage || stageExists, "a stageIndex within the stages");
        archive.Require(upgrade.stats.health > 0, "a health above 0 in every upgrade");
    }
}

void CharacterData::Init() {
    save = SaveController::GetSaveObject<CharacterSave>("Character_" + id);
    save->UpgradeLevel = NearestLevel(save->UpgradeLevel);
}

const CharacterUpgrade* CharacterData::GetNextUpgrade() const {
    const int next = GetCurrentUpgradeIndex() + 1;
    return next < std::ssize(upgrades) ? &GetUpgrade(next) : nullptr;
}

const CharacterUpgrade& CharacterData::GetUpgrade(int index) const {
    return upgrades[NearestLevel(index)];
}

const CharacterStageData& CharacterData::GetStage(int index) const {
    // Walks back to the latest change. With changes at levels 0 and 3, level 2 uses the look of 0
    // and level 4 that of 3. If no change is found, stage 0 serves.
    const CharacterUpgrade& upgrade = upgrades[LastStageChange(index)];
    return stages[upgrade.changeStage ? upgrade.stageIndex : 0];
}

void CharacterData::UpgradeCharacter() {
    if (IsMaxUpgrade()) return;

    ++save->UpgradeLevel;
    SaveController::MarkAsSaveIsRequired();
    // Raised after the level has gone up, so listeners read the new upgrade.
    CharactersController::OnCharacterUpgraded(this);
}

bool CharacterData::IsSelected() const {
    return CharactersController::SelectedCharacter() == this;
}

bool CharacterData::IsUnlocked() const {
    return ExperienceController::CurrentLevel() >= requiredLevel;
}

int CharacterData::NearestLevel(int level) const {
    return Clamp(level, 0, static_cast<int>(upgrades.size()) - 1);
}

int CharacterData::LastStageChange(int level) const {
    level = NearestLevel(level);
    while (level > 0 && !upgrades[level].changeStage) --level;
    return level;
}

}  // namespace Corvane::Brakkan
