/*
 * Names the events that pass through the EventDispatcher, in two kinds that it keeps in separate
 * tables. An integer key may travel with a value in a std::any, and the constant does not tell the
 * type of that value. A record is found by its C++ type and carries its values in its fields.
 * Sender and listener must use the same kind: a listener to the integer OnGemChanged does not hear
 * the record OnGemChange.
 */
#pragma once

#include <memory>

#include "core/utilities/game_constants.h"
#include "engine/scene/maths.h"

// A declaration is enough, because a std::shared_ptr member can be held and copied without the
// complete type.
class GearSoftData;

// What the studio's services announce through the EventDispatcher. It is a namespace so that a higher layer can add
// keys of its own, as the stats do with StatEvent.
namespace EventKey {

// Each number must be unique among the integer keys, those of higher layers included, since two
// constants with one value would share their listeners. The numbers have gaps, such as 10016 and
// 10022, so position in the list does not give a key's value.
inline constexpr int OnGearInventoryChange = 10000;
inline constexpr int OnAllNewGearChecked = 10001;
inline constexpr int OnInventoryChanged = 10002;
inline constexpr int OnLoadHomeScene = 10003;
inline constexpr int OnBuyMoreEnergy = 10004;
inline constexpr int OnPlayConquerorMode = 10005;
inline constexpr int OnUpgradeGear = 10006;
inline constexpr int OnUpgradeShip = 10007;
inline constexpr int OnFuseGear = 10008;
inline constexpr int OnDefeatEnemy = 10009;
inline constexpr int OnDefeatBoss = 10010;
inline constexpr int OnRevive = 10011;
inline constexpr int OnTake4ngel = 10012;
inline constexpr int OnDealWithSpaceMerchant = 10013;
inline constexpr int OnOpenNormalChest = 10014;
inline constexpr int OnOpenEliteChest = 10015;
inline constexpr int OnClaimMaxAfk = 10017;
inline constexpr int OnCompleteChallenge = 10018;
inline constexpr int OnLogin = 10019;
inline constexpr int OnClaimDailyFree = 10020;
inline constexpr int OnUpgradeAbility = 10021;
inline constexpr int OnLevelSystemUp = 10023;
inline constexpr int OnChipChanged = 10024;
inline constexpr int OnGemChanged = 10025;
inline constexpr int OnEnergyChanged = 10026;
inline constexpr int OnMaterialChanged = 10027;
inline constexpr int OnPassExpChanged = 10028;
inline constexpr int OnLoadLogoDone = 10029;
inline constexpr int HalloweenDefeatEnemy = 10031;
inline constexpr int HalloweenDefeatMiniBoss = 10032;
inline constexpr int HalloweenDefeatBoss = 10033;
inline constexpr int HalloweenPlayGame = 10034;
inline constexpr int HalloweenComplete = 10035;
inline constexpr int HalloweenCompleteWin = 10036;
inline constexpr int OnLoginGPSFinish = 11000;
inline constexpr int OnWatchRewardAdSuccess = 11001;
inline constexpr int OnDropHalloweenCandy = 12010;
inline constexpr int OnExchangeHalloweenCandy = 12011;
inline constexpr int OnHTicketChanged = 12012;
inline constexpr int OnHCandyChanged = 12013;
inline constexpr int OnDropXmasCandy = 12100;
inline constexpr int OnExchangeXmasCandy = 12101;
inline constexpr int OnXTicketChanged = 12102;
inline constexpr int OnXCandyChanged = 12103;
inline constexpr int XmasDefeatEnemy = 12104;
inline constexpr int XmasDefeatMiniBoss = 12105;
inline constexpr int XmasDefeatBoss = 12106;
inline constexpr int XmasPlayGame = 12107;
inline constexpr int XmasComplete = 12108;
inline constexpr int XmasCompleteWin = 12109;

// The typed records. Give one its values with braces: OnBuyShip{id}.
struct OnBuyShip {
    // The default lets the record meet IEventParams, which asks for default initialisation. A
    // dispatch without an argument therefore sends 0.
    int ID = 0;
};
struct OnEnhanceShip {
    int ID = 0;
};
struct OnSelectShip {
    int ID = 0;
};
struct OnEnhanceGear {
    int ID = 0;
};
// Separate from the integer key OnInventoryChanged, which has listeners of its own.
struct OnInventoryChange {
    int ID = 0;
};
struct OnShipChange {
    int shipID = 0;
};
struct OnSelectGearUpgrade {
    int ID = 0;
    int Rank = 0;
};
struct OnOpenChest {
    // Copies of the record share one gear object, which lives at least as long as one of them
    // holds it. It is null unless the sender sets it.
    std::shared_ptr<GearSoftData> newGear;
};
struct OnLoadScene {
    SceneDefined::Index Index = SceneDefined::Index::Logo;
};
struct OnBossHpChanged {
    float Percent = 0.0f;
};
struct ExplosionObject {
    Vector3 Position = kZero;
    float radius = 0.0f;
    int Damage = 0;
};
struct ScoreChangedParam {
    int score = 0;
    int scoreNeed = 0;
};
struct GameStartWaveParam {
    int currentWaveIndex = 0;
};
struct OnEnoughDropPoint {
    Vector2 Position{0.0f};
};
struct OnClaimHalloweenMission {
    Vector2 Position{0.0f};
};
struct OnClaimXmasMission {
    Vector2 Position{0.0f};
};

// The records from here on have no fields: the type alone is the message.
struct GameStartParam {};
struct OnStartGame {};
struct OnExpChange {};
struct OnCoinChange {};
struct OnGemChange {};
struct OnMaxEnergyChange {};
struct OnEquipGear {};
struct MaxHpUpModData {};

}  // namespace EventKey
