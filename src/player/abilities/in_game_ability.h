#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "player/abilities/ability_data.h"
#include "player/abilities/ability_flags.h"

class CanvasGroup;
class Image;

namespace Corvane {
class UIGame;
}

// The Game scene's keeper of abilities: it pauses the run for the offer between rooms, carries out the chosen card, and
// clears every effect away when the run ends. It also flashes the screen when the player is hurt.
//
// IsFreez and IsInvisible are inherited, so that the enemies can read them without knowing this class.
class InGameAbility : public Component, public AbilityFlags {
public:
    static constexpr float kTimeClose = 0.09f;  // seconds for each half of the damage flash
    static constexpr float kOpacity = 0.6f;     // at its height

    static inline Ref<InGameAbility> instance;

    Ref<Object> abilityPanelObject;
    Ref<CanvasGroup> abilityPanelCanvasGroup;
    Ref<Corvane::UIGame> uigame;
    Ref<Image> PanelBg;
    Ref<Image> DamageEffect;

    // Empty unless that effect is up.
    Ref<Object> Electriczone_Spawn;
    Ref<Object> Poisonzone_Spawn;
    Ref<Object> FireZone_spwan;
    Ref<Object> Shield_Spwan;
    int ShieldCount = 0;  // hits that the shield has taken

    bool IsZone() const { return FireZone_spwan != nullptr; }
    bool IsElectric() const { return Electriczone_Spawn != nullptr; }
    bool IsPoison() const { return Poisonzone_Spawn != nullptr; }
    bool IsShield() const { return Shield_Spwan != nullptr; }
    bool IsAttack() const { return isAttack; }

    // ---- The offer

    void Ability_Panal_Show();
    void LevelBg() const;
    void EnableMusic() const;

    // ---- The cards. Each lets the run go on, and closes the offer behind the overlay.

    void Shield_Activated();
    void Zone_Activated();
    void Electric_Activated();
    void Poison_Activated();
    void Attack_Plus();
    void Storm_Activated();
    void Health_Activated();
    void Invisible_Activated();
    void Freez_Activated();

    // ---- Their ends

    void visible_Activated();
    void Unfreez_activated();
    // For the end of a run, however it comes.
    void Abilities_Finish();

    // ---- Hits on the player

    // True when a shield took the hit. It breaks at its second.
    bool AbsorbHit();
    void OnDamage();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Routine StartDraw();
    void ClosePanel();
    // Closes the offer and gives the ability's level in force, or warns and gives null.
    const Abilities* TakeCard(AbilityName type);
    void ActivateZone(AbilityName type, Ref<Object>& zone);
    Routine StartStormSequence(Abilities level);
    void RemoveSpawnedObjects();

    bool isAttack = false;
    std::vector<Ref<Object>> storms;
    RoutineHandle invisibilityEnd;
    RoutineHandle freezeEnd;

    bool isFlashRunning = false;
    bool isFlashRising = false;
    float flashStepStart = 0.0f;  // scaled time
};
