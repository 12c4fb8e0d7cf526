#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/storage/record.h"

namespace Corvane {

// The sounds that the game's code asks for, filled in by assets/data/audio_clips.json. A list holds alternatives.
struct AudioClips {
    // Fighting
    std::vector<AudioClip> characterHit;
    AudioClip shotMinigun;
    AudioClip shotShotgun;
    AudioClip shotLavagun;
    AudioClip shotTesla;
    std::vector<AudioClip> enemyScreems;
    AudioClip enemyMeleeHit;
    AudioClip enemyShot;
    AudioClip enemySniperShoot;
    AudioClip jumpLanding;  // the bomber boss landing
    AudioClip bossScream;
    AudioClip punch1;  // the bomber boss's kick
    AudioClip shoot2;  // the bomber boss being hit
    AudioClip explode;

    // Rooms and pickups
    AudioClip door;      // an exit gate opening
    AudioClip complete;  // a room's exits opening
    AudioClip chestOpen;
    AudioClip Skeletondeath;  // any enemy dying
    AudioClip coinPickUp;
    AudioClip cardPickUp;
    AudioClip AcquireGold;

    // Abilities
    AudioClip Frosttrap;
    AudioClip GhostMode;
    AudioClip StormSurge;
    AudioClip Toxicfield;
    AudioClip Shockingfield;
    AudioClip energyshield;
    AudioClip YelskHeal;
    AudioClip Balzingfield;

    // The move to the next city, and music
    AudioClip CityTransition;
    AudioClip desertTheme;
    AudioClip BossTheme;
    AudioClip DungeonTheme;

    // Interface
    AudioClip buttonSound;
    AudioClip upgrade;
    AudioClip Yelsklevelup;
    AudioClip SwordHomebt;  // the home panel's button, and exit gates
    AudioClip EquipmentButton;
    AudioClip ChooseAbilitiesMenu;
    AudioClip Pause;
    AudioClip Winscreen;
    AudioClip spinWheel;
    AudioClip AcquireEnergy;
    AudioClip AcquireSkulls;
    AudioClip Failed;  // the character dying
    AudioClip StorePress;
    AudioClip BackButton;
    AudioClip HoldBuild;    // for as long as the city's build button is held
    AudioClip BattlePasBt;  // the second menu panel's button
    AudioClip PauseBt;

    FIELDS(characterHit, shotMinigun, shotShotgun, shotLavagun, shotTesla, enemyScreems, enemyMeleeHit, enemyShot,
           enemySniperShoot, jumpLanding, bossScream, punch1, shoot2, explode, door, complete, chestOpen, Skeletondeath,
           coinPickUp, cardPickUp, AcquireGold, Frosttrap, GhostMode, StormSurge, Toxicfield, Shockingfield,
           energyshield, YelskHeal, Balzingfield, CityTransition, desertTheme, BossTheme, DungeonTheme, buttonSound,
           upgrade, Yelsklevelup, SwordHomebt, EquipmentButton, ChooseAbilitiesMenu, Pause, Winscreen, spinWheel,
           AcquireEnergy, AcquireSkulls, Failed, StorePress, BackButton, HoldBuild, BattlePasBt, PauseBt)
};

}  // namespace Corvane
