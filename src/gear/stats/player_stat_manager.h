/*
 * Holds the player's attributes and gives a getter and a handler for them. Most handlers put a
 * modifier on a Stat or take it off, and the getter then works out the total; others overwrite a
 * single value. All of it lives in one Stats object, which Init replaces as a whole, so bonuses
 * have to be handed in again after an Init. Gear and ship bonuses are announced by separate calls,
 * LoadGearData and LoadPassive.
 */
#pragma once

#include <any>

#include "core/singletons/scene_singletons.h"
#include "gear/stats/stat.h"

// LoadPassive takes a reference, so the declaration is enough here.
class ShipInfor;

// The player's attributes outside a run, with a handler for each stat event. The handlers are not subscribed to the
// dispatcher, and no run reads the stats: gear and ships do not change how the game plays.
class PlayerStatManager : public Halvek::SingletonBind<PlayerStatManager> {
public:
    // Starts every stat afresh.
    void Init() { stats = {}; }
    // Forgets the bonuses taken in so far, not just the base values.
    void AssignData() { Init(); }
    // Announces the secondary stats of the equipped gear: all as ended, then all as started.
    void LoadGearData();
    // Covers gear alone; a ship's special needs its own call to LoadPassive.
    void LoadData() { LoadGearData(); }
    // Ends the passives and announces the ship's present special.
    void LoadPassive(const ShipInfor& ship);
    // Sets both passives to 0 and leaves the modifiers on the other stats alone.
    void RemovePassive();

    // The whole-number getters round up: a flat 10 with a PercentAdd of 0.25 makes 12.5 and reads
    // as 13.
    int Damage() const { return stats.damage.Value(); }
    int HP() const { return stats.hp.Value(); }
    float FireRate() const { return stats.fireRate.Value(); }
    float BlastDamage() const { return stats.blastDamage.Value(); }
    float BlastRadius() const { return stats.blastRadius.Value(); }
    float BlockDamage() const { return stats.blockDamage.Value(); }
    float BulletSize() const { return stats.bulletSize.Value(); }
    float BulletSpeed() const { return stats.bulletSpeed.Value(); }
    float BurnDamage() const { return stats.burnDamage.Value(); }
    int BurnStack() const { return stats.burnStack.Value(); }
    float BurnTime() const { return stats.burnTime.Value(); }
    // Some getters, like this one and Exp, are named differently from the field they read; the
    // field is what ties a getter to its handler.
    float Chip() const { return stats.chipGain.Value(); }
    float ColliderDamage() const { return stats.colliderDamage.Value(); }
    float CritDamage() const { return stats.critDamage.Value(); }
    // No limit is applied: flat bonuses of 0.75 and 0.5 read as 1.25.
    float CritRate() const { return stats.critRate.Value(); }
    float DamageReduction() const { return stats.damageReduction.Value(); }
    int DodgeRate() const { return stats.dodgeRate.Value(); }
    float Exp() const { return stats.expGain.Value(); }
    float RecoverHP() const { return stats.recoverHP.Value(); }
    int MaxEnergy() const { return stats.maxEnergy.Value(); }
    int DamagePerLevelIngame() const { return stats.damagePerLevelIngame.Value(); }
    int HpPerLevelIngame() const { return stats.hpPerLevelIngame.Value(); }
    int PierceStack() const { return stats.pierceStack.Value(); }
    int TimeHoming() const { return stats.timeHoming.Value(); }
    int TurnHoming() const { return stats.turnHoming.Value(); }
    float BulletFadeTimeLife() const { return stats.bulletFadeTimeLife.Value(); }
    int Bounce() const { return stats.bounce.Value(); }
    float BulletTimeLife() const { return stats.bulletTimeLife.Value(); }
    float LifeSteal() const { return stats.lifeSteal.Value(); }
    // A bare fraction rather than a worked-out total: 0.1 stands for ten per cent, and the caller
    // has to apply it.
    float DamagePassive() const { return stats.damagePassive.Value; }
    float HpPassive() const { return stats.hpPassive.Value; }

    // Each handler takes a Gear_Data::StatValueParam. These add or remove its modifier.
    void AddAttack(const std::any& param) { Modify(stats.damage, param); }
    // To end a bonus, the param must point to the same modifier object that started it. An equal
    // copy is not found, and the stat stays as it was.
    void AddHP(const std::any& param) { Modify(stats.hp, param); }
    void AddFireRate(const std::any& param) { Modify(stats.fireRate, param); }
    void AddBlastDamage(const std::any& param) { Modify(stats.blastDamage, param); }
    void AddBlastRadius(const std::any& param) { Modify(stats.blastRadius, param); }
    void AddBlockDamage(const std::any& param) { Modify(stats.blockDamage, param); }
    void AddBulletSize(const std::any& param) { Modify(stats.bulletSize, param); }
    void AddBulletSpeed(const std::any& param) { Modify(stats.bulletSpeed, param); }
    void AddBurnDamage(const std::any& param) { Modify(stats.burnDamage, param); }
    void AddBurnStack(const std::any& param) { Modify(stats.burnStack, param); }
    void AddBurnDuration(const std::any& param) { Modify(stats.burnTime, param); }
    void AddChipGain(const std::any& param) { Modify(stats.chipGain, param); }
    void AddCollideDamage(const std::any& param) { Modify(stats.colliderDamage, param); }
    void AddCritDamage(const std::any& param) { Modify(stats.critDamage, param); }
    void AddCritRate(const std::any& param) { Modify(stats.critRate, param); }
    void AddDamageReduction(const std::any& param) { Modify(stats.damageReduction, param); }
    void AddDodgeRate(const std::any& param) { Modify(stats.dodgeRate, param); }
    void AddExpGain(const std::any& param) { Modify(stats.expGain, param); }
    void AddRecovery(const std::any& param) { Modify(stats.recoverHP, param); }
    // Also dispatches OnMaxEnergyChange, on a start and on an end alike.
    void AddMaxEnergy(const std::any& param);

    // These replace the stat by the modifier's value, or by 0 when the bonus ends.
    void AddDamagePerlevelIngame(const std::any& param) { Replace(stats.damagePerLevelIngame, param); }
    // Such a stat holds one bonus at a time. If 2 starts, then 3 starts, and then the 2 ends, the
    // result is 0, not 3.
    void AddHpPerLevelIngame(const std::any& param) { Replace(stats.hpPerLevelIngame, param); }
    // In the whole-number stats the value is cut, not rounded up: 2.9 gives 2.
    void AddPierceStack(const std::any& param) { Replace(stats.pierceStack, param); }
    void AddTimeHoming(const std::any& param) { Replace(stats.timeHoming, param); }
    void AddTurnHoming(const std::any& param) { Replace(stats.turnHoming, param); }
    void AddBulletFadeTimeLife(const std::any& param) { Replace(stats.bulletFadeTimeLife, param); }
    void AddBounce(const std::any& param) { Replace(stats.bounce, param); }
    void AddBulletTimeLife(const std::any& param) { Replace(stats.bulletTimeLife, param); }
    void AddLifeSteal(const std::any& param) { Replace(stats.lifeSteal, param); }
    // The passives are plain modifiers without a list, so the value is written straight in.
    void AddDamagePassive(const std::any& param) { stats.damagePassive.Value = ValueOf(param); }
    void AddHpPassive(const std::any& param) { stats.hpPassive.Value = ValueOf(param); }

private:
    // Kept as one struct so that Init can restore the starting values below with a single
    // assignment.
    struct Stats {
        // With a base of 0, a percentage has nothing to work on until a flat bonus is applied
        // before it: a PercentAdd of 0.5 alone gives 0, and with a flat 10 it gives 15.
        IntStat damage{};
        IntStat hp{};
        FloatStat fireRate{};
        FloatStat blastDamage{};
        FloatStat blastRadius{};
        FloatStat blockDamage{};
        FloatStat bulletSize{};
        FloatStat bulletSpeed{};
        FloatStat burnDamage{};
        IntStat burnStack{};
        FloatStat burnTime{};
        FloatStat chipGain{};
        FloatStat colliderDamage{};
        // The one stat with a base other than 0, so a flat 0.25 makes it 0.75 and a PercentAdd of
        // 0.5 also makes it 0.75.
        FloatStat critDamage{0.5f};
        FloatStat critRate{};
        FloatStat damageReduction{};
        IntStat dodgeRate{};
        FloatStat expGain{};
        FloatStat recoverHP{};
        IntStat maxEnergy{};
        IntStat damagePerLevelIngame{};
        IntStat hpPerLevelIngame{};
        IntStat pierceStack{};
        IntStat timeHoming{};
        IntStat turnHoming{};
        FloatStat bulletFadeTimeLife{};
        IntStat bounce{};
        FloatStat bulletTimeLife{};
        FloatStat lifeSteal{};
        // The handlers change nothing but Value, so the type and its order stay those of
        // PercentAdd.
        StatModifier damagePassive{0.0f, StatModType::PercentAdd};
        StatModifier hpPassive{0.0f, StatModType::PercentAdd};
    };

    // The type of the stat picks the overload; both lead to the same template in the source file.
    static void Modify(IntStat& stat, const std::any& param);
    static void Modify(FloatStat& stat, const std::any& param);
    // Both set the base with a reset, which also drops any modifiers on the stat. The modifier's
    // Type and Order play no part.
    static void Replace(IntStat& stat, const std::any& param);
    static void Replace(FloatStat& stat, const std::any& param);
    // Gives 0 for a bonus that ends, without looking at its modifier.
    static float ValueOf(const std::any& param);

    Stats stats;
};
