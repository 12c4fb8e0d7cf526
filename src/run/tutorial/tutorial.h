#pragma once

#include "core/save/save_controller.h"

namespace Corvane {

// The names are part of the save keys.
enum class TutorialID { None = 0, FirstLevel = 1, CharacterUpgrade = 2, WeaponUpgrade = 3 };
ENUM_NAMES(TutorialID, None, FirstLevel, CharacterUpgrade, WeaponUpgrade)

struct TutorialBaseSave : ISaveObject {
    bool isActive = false;
    bool isFinished = false;
    int progress = 0;

    static TutorialBaseSave& Of(TutorialID id) {
        return *SaveController::GetSaveObject<TutorialBaseSave>("TUTORIAL:" + EnumName(id));
    }

    FIELDS(isActive, isFinished, progress)
};

// A lesson inside a level. How far the player has come is in the save under its id.
class ITutorial {
public:
    explicit ITutorial(TutorialID id) : tutorialId(id) {}
    virtual ~ITutorial() = default;

    TutorialID GetTutorialID() const { return tutorialId; }
    bool IsInitialised() const { return isInitialised; }
    bool IsActive() const { return SaveData().isActive; }
    bool IsFinished() const { return SaveData().isFinished; }
    int Progress() const { return SaveData().progress; }

    virtual void Init() { isInitialised = true; }
    virtual void StartTutorial() = 0;
    virtual void FinishTutorial() = 0;
    virtual void Unload() = 0;

protected:
    TutorialBaseSave& SaveData() const { return TutorialBaseSave::Of(tutorialId); }

    bool isInitialised = false;

private:
    TutorialID tutorialId;
};

}  // namespace Corvane
