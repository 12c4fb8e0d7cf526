#pragma once

#include "engine/canvas/graphics/image.h"

namespace Corvane::Brakkan {

// The marker of one level in the menu's strip.
class LevelPreviewBaseBehaviour : public Component {
public:
    virtual void Init() = 0;
    // It is the level to be played.
    virtual void Activate(bool animate) = 0;
    virtual void Lock() = 0;
    virtual void Complete() = 0;
};

// A circle that is plain once played, marked while it is next, and locked before that.
class LevelPreviewDefaultBehaviour : public LevelPreviewBaseBehaviour {
public:
    Ref<Image> circleDefaultImage;
    Ref<Image> circleLockedImage;
    Ref<Image> selectedImage;

    void Init() override {}
    void Activate(bool /*animate*/) override { Show(true, true); }
    void Lock() override { Show(false, false); }
    void Complete() override { Show(true, false); }

private:
    void Show(bool isReached, bool isSelected) const {
        circleDefaultImage->SetActive(isReached);
        circleLockedImage->SetActive(!isReached);
        selectedImage->SetActive(isSelected);
    }
};

// Keeps its template's look in every state.
class LevelPreviewSimpleBehaviour : public LevelPreviewBaseBehaviour {
public:
    void Init() override {}
    void Activate(bool /*animate*/) override {}
    void Lock() override {}
    void Complete() override {}
};

class LevelPreviewBossBehaviour : public LevelPreviewSimpleBehaviour {};

}  // namespace Corvane::Brakkan
