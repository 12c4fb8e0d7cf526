/*
 * Builds and fades the strip of level markers. LoadPanel reads the save and the current world,
 * clears the previous markers and passes each new one to AddMarker, which picks its state by
 * comparing indices and places the arrow. Init must run before Show or Hide, because FadeTo works
 * on the CanvasGroup found there.
 */
#include "menu/strip/level_progression_panel.h"

#include "run/game_settings.h"
#include "run/levels/level_save.h"
#include "run/levels/levels_database.h"
#include "tween/cases/ui_tween_cases.h"

namespace Corvane::Brakkan {

using namespace LevelSystem;

namespace {

constexpr float kFadeTime = 0.3f;  // seconds

Sprite PictureOf(const WorldData& world) {
    return world.previewSprite ? world.previewSprite : GameSettings::GetSettings()->defaultWorldSprite;
}

}  // namespace

PreviewCase::PreviewCase(Object& marker)
    : gameObject(marker), previewBehaviour(marker.GetComponent<LevelPreviewBaseBehaviour>()) {
    // The marker must carry a LevelPreviewBaseBehaviour, as it is used here without a check.
    previewBehaviour->Init();
}

void LevelProgressionPanel::Init() {
    canvasGroup = GetComponent<CanvasGroup>();
}

void LevelProgressionPanel::LoadPanel() {
    const GameSettings& settings = *GameSettings::GetSettings();
    const LevelSave& save = LevelSave::Get();
    const WorldData& world = settings.levelsDatabase->GetWorld(save.WorldIndex);

    for (const PreviewCase& previewCase : previewCases) previewCase.Reset();
    previewCases.clear();
    // The arrow may still hang under an old marker that has just been hidden. It stays on the
    // panel if the current level gets no marker.
    arrowRectTransform->SetParent(&GetTransform());

    SetActive(true);
    currentWorldImage->SetSprite(PictureOf(world));
    nextWorldImage->SetSprite(PictureOf(settings.levelsDatabase->GetWorld(save.WorldIndex + 1)));
    nextWorldObject->SetActive(true);

    for (int index = 0; index < std::ssize(world.levels); ++index) {
        if (const LevelTypeSettings* type = settings.GetLevelSettings(world.levels[index]->type)) {
            AddMarker(type->previewObject.Instantiate(levelPreviewContainer), index, save.LevelIndex);
        }
    }
    nextWorldObject->GetTransform().SetAsLastSibling();
}

void LevelProgressionPanel::AddMarker(Object& marker, int index, int currentIndex) {
    const PreviewCase& previewCase = previewCases.emplace_back(marker);
    // With currentIndex 2, levels 0 and 1 are complete, 2 is active and 3 onwards are locked.
    // Levels without a marker still count in the index, which keeps it comparable with the save.
    if (index < currentIndex) return previewCase.PreviewBehaviour().Complete();
    if (index > currentIndex) return previewCase.PreviewBehaviour().Lock();

    previewCase.PreviewBehaviour().Activate(true);
    arrowRectTransform->SetParent(&previewCase.GetRectTransform());
    arrowRectTransform->SetLocalPose(kZero, kNoRotation, kOne);
}

void LevelProgressionPanel::FadeTo(float alpha) {
    // Two running fades would both write the same alpha.
    KillActive(fadeTweenCase);
    fadeTweenCase = DOFade(canvasGroup, alpha, kFadeTime).SetEasing(Ease::Type::CircIn);
}

}  // namespace Corvane::Brakkan
