#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "tween/tween_handle.h"
#include "ui/pages/ui_page.h"

namespace Corvane {
class SlicedFilledImage;
}

namespace Corvane::Brakkan {

class CharacterData;

// Greets the player after some levels with how near the next character has come: its silhouette gives way to its
// picture as a bar fills.
class UICharacterSuggestion : public UIPage {
public:
    Ref<RectTransform> panelRectTransform;
    Ref<Text> nextCharacterText;
    Ref<Text> characterUnlockedText;
    Ref<Image> characterImage;
    Ref<Object> fillbarObject;
    Ref<Image> characterFillImage;  // the silhouette, over the picture
    Ref<Image> lightBeamImage;
    Ref<SlicedFilledImage> fillbarImage;
    Ref<Object> unlockedTextObject;
    Ref<Text> continueText;
    Ref<Text> persentageText;

    // Before the page is shown. The fractions are those before and after the level; at 1 the character is reached.
    static void SetData(float lastProgress, float currentProgress, const CharacterData* character);

    void Init() override {}
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void ContinueButton();

private:
    void ShowReached(bool isReached) const;
    void Fill();
    void Finish();

    static inline float lastProgression = 0.0f;
    static inline float currentProgression = 0.0f;
    static inline const CharacterData* characterData = nullptr;

    TweenHandle stepCase;  // the tween whose end starts the next step
};

}  // namespace Corvane::Brakkan
