#pragma once

#include <typeindex>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Corvane {

class CameraController;
class UIController;
class UIPage;

// Builds the run when the Game scene is created, from the controllers on its own object, and carries the run's
// outcomes: completion, failure, revive, replay and leaving.
class GameController : public Component {
public:
    static constexpr int kCreationOrder = 100;  // the pages and controllers that it sets up are created first

    Ref<UIController> uiController;
    Ref<CameraController> cameraController;

    // From the moment the first room can be walked until the run is completed, failed or left.
    static bool IsGameActive() { return isGameActive; }

    // These two are for the level controller, and are ignored unless the game is active.
    static void LevelComplete();
    static void OnLevelFailded();

    // Covers the screen, saves and returns to the menu.
    static void OnLevelCompleteClosed();
    static void OnRevive();
    // Covers the screen and loads the scene again.
    static void OnReplayLevel();
    // Loads the menu without saving. The caller has covered the screen and unloaded the level.
    static void OnLevelExit();

    // An empty clip leaves the music as it is.
    static void PlayCustomMusic(AudioClip clip);

    void OnCreate() override;
    void OnDestroy() override;

private:
    static void OnFailedPageOpened(UIPage* page, std::type_index pageType);

    static inline bool isGameActive = false;
};

}  // namespace Corvane
