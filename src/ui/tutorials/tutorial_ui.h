#pragma once

#include "engine/scene/component.h"
#include "ui/tutorials/tutorial_infor.h"

class Button;
class Canvas;
class Graphic;
class Renderer;
class Text;

namespace Halvek::Tutorial {

class TutorialPointer;

// The overlay that plays a tutorial: it types each step's text, greys the speakers who are silent, lifts the step's
// target above a dark background, and waits for a tap on the screen or on the target. It runs in real time.
class TutorialUI : public Component {
public:
    // A speaker's picture, either in the world or on the canvas.
    struct CharacterConservation {
        CharacterTutorial Character = CharacterTutorial::None;
        Ref<Renderer> _charRenderer;
        Ref<Graphic> _charGraphic;

        bool IsVisible() const;
        void SetVisible(bool isVisible) const;
        void SetColor(Color color) const;
    };

    struct StepTarget {
        int index = 0;
        Object* target = nullptr;
    };

    static inline Ref<TutorialUI> Instance;  // the last one created

    TutorialRegister* _register = nullptr;  // a data asset
    Ref<Text> _txtDescript;
    Ref<Button> _btnScreen;  // covers the screen while a tutorial shows
    Ref<Button> _btnSkip;
    Ref<TutorialPointer> _pointer;
    Ref<Canvas> _tutoCanvas;
    std::vector<CharacterConservation> _characterConservations;
    std::vector<Ref<Object>> _hideWhenShowTarget;  // the dialog box
    float timeActiveCanvas = 1.0f;                 // real seconds before a step's target is highlighted
    Ref<Object> background;
    float backgroundButtonAlpha = 1.0f;  // for the first image of the next target only

    TutorialInfor* FindTutorialInfor(TutorialKey key) const;
    // Gives steps their targets, before or while the tutorial runs.
    void AssignTartget(TutorialKey key, const std::vector<StepTarget>& targets) const;
    // `infor` needs at least one step. It is not copied, so it has to outlive the tutorial.
    virtual void ShowTutorial(const TutorialInfor& infor, Callback<> endTutorialAction);

    const TutorialDescriptInfor& CurDescription() const { return _currentInfor->DescriptInfor.at(_descriptIndex); }
    // Whether a later step exists.
    bool HasDescription() const { return _descriptIndex < std::ssize(_currentInfor->DescriptInfor) - 1; }
    bool CanSaveAtStep() const;

    TutorialUI& SetActiveBacground(bool isActive);
    TutorialUI& SetBackgroundButtonAlpha(float alpha);
    TutorialUI& SetPointerDescription(std::string_view description);
    TutorialUI& InitPointer(Vector3 scale, float distance, std::string_view description, float sizeEffect);
    void SetTimeActiveCanvas(float seconds) { timeActiveCanvas = seconds; }
    void SetOnComplete(Callback<> action) { _endTutorial = std::move(action); }

    void OnScreenClick() { ClickEvent(DescriptType::TapToNext); }
    void OnTargetClick();
    void OnSkip();

    void OnCreate() override;

private:
    void ClickEvent(DescriptType type);
    void Finish();
    void Pause();
    void NextDescription();
    void ShowDescription();
    void ShowDialog();
    Routine TypeText(std::string text);
    void ResetCharacter() const;
    void ShowCharacter() const;

    // In tutorial_ui_targets.cpp.
    void ShowTarget();
    Routine Highlight(int stepIndex);
    void LiftSprite(const Object& target);
    Canvas& LiftControl(Object& target) const;
    void ListenTo(Object& target, const TutorialDescriptInfor& step);
    void ApplyTargetAlpha(const Object& target);
    void RefreshOldTarget();

    const TutorialInfor* _currentInfor = nullptr;
    int _descriptIndex = 0;
    bool _isDoneShowText = false;
    float _timeScaleCache = 1.0f;
    Callback<> _endTutorial;
    RoutineHandle textRoutine;
    RoutineHandle highlightRoutine;
    Ref<Object> _oldTarget;
    int _oldIndex = 0;  // the sorting order that a highlighted sprite had
};

}  // namespace Halvek::Tutorial
