#pragma once

#include "core/timing/countdowner.h"
#include "engine/scene/component.h"

class Button;
class Image;
class SkillSystemData;

// The button of the selected skill. An active skill shows its cooldown as a fill; a passive one is on from the start,
// inside a turning ring.
class SkillSystem : public Component {
public:
    Ref<Button> activeSkillButton;
    Ref<Image> skillIcon;
    Ref<Image> cooldownProgress;
    Ref<Object> passiveRotate;        // the ring, which turns while it is active
    SkillSystemData* data = nullptr;  // the registry's, unless set

    void OnStart() override;

    // Applies the selected skill, and hides the button when there is none.
    void Initialize();
    void Active();
    void Deactive();
    bool IsActive() const { return active; }
    // To be called every frame while the skill cools down.
    void UpdateCooldown();

private:
    SkillSystemData& Data();
    void ActiceImediate();
    void UpdateUI();

    bool active = false;
    bool isPassive = false;
    float maxCooldownTime = 0.0f;  // seconds
    Halvek::Countdowner cooldownCd;
};

// Holds the badge that says a skill can be upgraded.
class SkillUpgradeableNotify : public Component {
public:
    Ref<Object> notify;
};
