/*
 * Runs the button of the selected skill: Initialize sets it up, a press or a passive skill leads
 * to Active, and UpdateCooldown moves the fill.
 */
#include "gear/skills/skill_system.h"

#include "engine/canvas/controls/button.h"
#include "engine/scene/object.h"
#include "gear/registry/game_resources.h"
#include "gear/skills/skill_system_data.h"

void SkillSystem::OnStart() {
    activeSkillButton->onClick.Add({this, &SkillSystem::Active});
}

void SkillSystem::Initialize() {
    Data().ApplyTo();
    SetActive(Data().HasSkill());
    if (!Data().HasSkill()) return;
    // This sets isPassive, which UpdateUI reads, so it has to come first.
    ActiceImediate();
    UpdateUI();
}

void SkillSystem::Active() {
    active = true;
    activeSkillButton->SetInteractable(false);
    if (isPassive) return;
    maxCooldownTime = Data().GetTimeCooldown();
    cooldownCd.StartCountdown(maxCooldownTime);
}

// The button and the cooldown are left as they are. The data pointer goes back to the registry's,
// even if another was set.
void SkillSystem::Deactive() {
    data = &GameResources::Instance().GetSkillSystemData();
    active = false;
}

void SkillSystem::UpdateCooldown() {
    cooldownCd.Countdowning();
    // With a cooldown of 20 and 5 left, the fill is 0.25. The test avoids a division by zero
    // before an active skill is first used.
    cooldownProgress->SetFillAmount(maxCooldownTime > 0.0f ? cooldownCd.countdown / maxCooldownTime : 0.0f);
}

SkillSystemData& SkillSystem::Data() {
    if (!data) data = &GameResources::Instance().GetSkillSystemData();
    return *data;
}

void SkillSystem::ActiceImediate() {
    isPassive = Data().IsPassive();
    passiveRotate->SetActive(isPassive);
    cooldownProgress->SetActive(!isPassive);
    if (isPassive) Active();
}

void SkillSystem::UpdateUI() {
    cooldownProgress->SetFillAmount(isPassive ? 1.0f : 0.0f);
    skillIcon->SetSprite(Data().GetSkillSelectIcon());
}
