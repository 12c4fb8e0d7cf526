#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/render/sprite.h"
#include "engine/scene/event.h"

class Animator;
class Image;
class Text;

// One hint: what it says, and the control that it points at.
struct TutorialStep {
    std::string tutorialId;
    std::string descriptionKey;  // shown as it stands
    Sprite mainAvatarSprite;
    std::vector<Ref<Object>> tutorialElementToShow;  // active only along with the hint
    Ref<Transform> parentContainer;                  // where the control goes back to
    std::vector<Ref<Transform>> elementToShow;       // the controls that are lifted above the shade
    bool isActive = true;                            // it may still be shown
};

// Shows one-time hints that shade the screen and point at a single control. A screen asks for one like this:
//
//     if (!hints->HasPlayed(id)) {
//         hints->SetStepReferences(id, button.Parent(), &button);
//         hints->TryShowTutorialStep(id, 0.0f);
//     }
//
// and the control's tap then goes through HideTutorial(id, action), which runs the action once the hint has faded.
class TutorialManager : public Component {
public:
    static constexpr int kCreationOrder = -100;  // the pages find it when they are set up

    static constexpr std::string_view TUTORIAL_PLAY_BUTTON = "main_play_button";
    static constexpr std::string_view TUTORIAL_LEVEL_COMPLETE_BUTTON = "level_complete_button";
    static constexpr std::string_view TUTORIAL_SHOW_PROGRESSION_BUTTON = "main_menu_progression";
    static constexpr std::string_view TUTORIAL_SHOW_MAINMENU_BUTTON = "mission_mainmenu_button";
    static constexpr std::string_view TUTORIAL_MAIN_BUILD_BUTTON = "main_build_button";

    // The one of the current scene; empty in a scene without hints.
    static inline Ref<TutorialManager> i;

    Ref<Text> tutorialLabel;
    // Follows the bool "show", rests in the state "Hidden", and calls the two handlers below.
    Ref<Animator> animator;
    std::vector<TutorialStep> steps;  // fixed once it is created
    Ref<Transform> elementContainer;  // above the shade
    Ref<Image> tutorialAvatar;
    Ref<RectTransform> fadeMaskTransform;  // the hole in the shade

    // True from the request of a hint until it is told to hide.
    bool IsShow() const { return _show; }
    const TutorialStep* CurrentTutorialStep() const { return currentTutorialStep; }

    static bool HasPlayed(std::string_view id);
    static void MarkAsPlayed(std::string_view id);
    bool IsStepActive(std::string_view id) const;

    void SetStepReferences(std::string_view id, Transform* parent, Transform* element);
    // `delay` is in scaled seconds. The screen takes no taps meanwhile.
    void TryShowTutorialStep(std::string_view id, float delay = 0.0f);
    // With no hint showing the action runs at once. It runs only once either way.
    void HideTutorial(std::string_view id, Callback<> action = {});

    // For the animations, at the end of showing and of hiding.
    void ShowedHandler();
    void HiddenHandler();

    bool IsMissionsTutorialConditions() const { return !_show; }
    bool IsSkillsTutorialConditions() const { return false; }
    void PlayAppearSound() {}

    // Lays `target` exactly over `source`, wherever in the hierarchy the two are.
    static void CopyRectTransform(const RectTransform* source, RectTransform* target);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    TutorialStep* FindStep(std::string_view id) const;
    void ShowTutorialStep(std::string_view id, float delay);
    void Lift(Transform& element);
    void PutElementsBack();

    bool _show = false;
    std::map<std::string, TutorialStep*, std::less<>> tutorialSteps;
    TutorialStep* currentTutorialStep = nullptr;
    Callback<> hiddenAction;
    int currentSiblingIndex = 0;
    // An empty rectangle holds each lifted control's place, so that a row or a column around it keeps its layout, and
    // the control is drawn over it.
    std::vector<std::pair<Ref<RectTransform>, Ref<RectTransform>>> standIns;
    RoutineHandle delayedShow;
};
