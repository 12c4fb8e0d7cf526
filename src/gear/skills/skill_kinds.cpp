/*
 * Supplies the kinds of skill with their working numbers and with the values for their
 * descriptions. ResetData copies stats into fields, so it has to run again after the rank changes,
 * while DescriptionArguments reads the tables afresh for the rank it is given.
 */
#include "gear/skills/skill_kinds.h"

#include "core/pools/studio_pool_extensions.h"
#include "engine/particles/effects.h"

using enum SkillRankItemType;

void SkillRegeneration::ResetData() {
    deltaTime = GetStat(DeltaShot);
    percentHeal = GetStat(PercentHp) * 100.0f;
    duration = GetStat(Duration);
}

std::vector<float> SkillRegeneration::DescriptionArguments(int rank) const {
    // The order is that of the placeholders {0} to {3}. A share of 0.05 is given as 5.
    return {GetStat(PercentHp, rank) * 100.0f, GetStat(DeltaShot, rank), GetStat(Duration, rank),
            GetStat(CoolDown, rank)};
}

void TimedEffectSkill::Preload() {
    if (effect.empty()) return;
    if (!effectTemplate) effectTemplate = Effects::Template(effect);
    Halvek::RegisterPool(effectTemplate);
}

void TimedEffectSkill::DestroyEffect() {
    if (effectClone) Halvek::Recycle(effectClone.Get());
    // Clearing the reference keeps a second call from recycling the same object again.
    effectClone = nullptr;
}

std::vector<float> TimedEffectSkill::DescriptionArguments(int rank) const {
    return {GetStat(Duration, rank), GetStat(CoolDown, rank)};
}

std::string SkillX2Damage::GetDescriptionByIndex(int index) const {
    std::vector<float> arguments = DescriptionArguments(index);
    // The rank goes in third, as {2}, and counts from 0.
    arguments.push_back(static_cast<float>(index));
    return Describe(arguments);
}
