#pragma once

#include "core/timing/countdowner.h"
#include "engine/scene/object_template.h"
#include "engine/scene/ref.h"
#include "gear/skills/item_skill_data.h"

// Heals a share of the health at intervals, for a while.
class SkillRegeneration : public ItemSkillData {
public:
    void ResetData() override;
    void Healing() { deltaCd.StartCountdown(deltaTime); }

    float duration = 10.0f;    // seconds
    float percentHeal = 1.0f;  // per cent
    float deltaTime = 1.0f;    // seconds between two heals
    Halvek::Countdowner durationCd;
    Halvek::Countdowner deltaCd;

protected:
    std::vector<float> DescriptionArguments(int rank) const override;
};

// The base of the skills that last for a while and have a particle effect.
class TimedEffectSkill : public ItemSkillData {
public:
    void ResetData() override { duration = GetStat(SkillRankItemType::Duration); }
    // Has the pool keep the effect.
    void Preload() override;
    void DestroyEffect();

    float duration = 0.0f;  // seconds
    Ref<Object> effectClone;

    FIELDS_AFTER(ItemSkillData, effect)

protected:
    std::vector<float> DescriptionArguments(int rank) const override;

private:
    std::string effect;  // the name of a particle effect
    ObjectTemplate effectTemplate;
};

// Nothing hurts the player for a while.
class SkillUnstoppable : public TimedEffectSkill {
public:
    SkillUnstoppable() { duration = 10.0f; }

    Halvek::Countdowner durationCd;
};

// Doubles the damage for a while.
class SkillX2Damage : public TimedEffectSkill {
public:
    std::string GetDescriptionByIndex(int index) const override;

    StatModifier damagePercent;
    Halvek::Countdowner cd;

    FIELDS_AFTER(TimedEffectSkill, damagePercent)
};
