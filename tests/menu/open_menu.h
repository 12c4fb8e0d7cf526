#pragma once

#include "core/startup/initializer.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "run/levels/level_save.h"
#include "support/frames.h"
#include "support/level_fixture.h"
#include "ui/hints/tutorial_manager.h"

// The menu at a level of a world, without the first hint over Play.
inline void OpenMenu(int worldIndex = 0, int levelIndex = 0) {
    TutorialManager::MarkAsPlayed(TutorialManager::TUTORIAL_PLAY_BUTTON);
    StartMenu();
    Corvane::Brakkan::LevelSave::Get().WorldIndex = worldIndex;
    Corvane::Brakkan::LevelSave::Get().LevelIndex = levelIndex;
    Scene::Load("Menu");
    RunFrames(3);
}

// The three shapes of phone screen, tall, taller and wide, at half their pixels.
inline constexpr std::array<Vector2Int, 3> kScreenShapes{Vector2Int(540, 960), Vector2Int(540, 1260),
                                                         Vector2Int(720, 960)};
