/*
 * Takes the level down inside the overlay's callback, behind the cover, and puts the time scale
 * back to 1 first, so that a run left while paused does not leave the game frozen.
 */
#include "run/pages/leave_run.h"

#include "engine/scene/game_time.h"
#include "platform/audio/audio_controller.h"
#include "player/abilities/in_game_ability.h"
#include "run/game_controller.h"
#include "run/levels/level_controller.h"
#include "ui/overlay/overlay.h"

namespace Corvane {

void LeaveRun(float coverTime) {
    AudioController::PlaySound(AudioController::GetAudioClips().BackButton);
    Overlay::Show(coverTime, [] {
        Time::SetScale(1.0f);
        LevelSystem::LevelController::UnloadLevel();
        InGameAbility::instance->Abilities_Finish();
        GameController::OnLevelExit();
        Overlay::Hide(0.3f);
    });
}

}  // namespace Corvane
