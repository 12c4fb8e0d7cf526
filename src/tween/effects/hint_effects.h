#pragma once

// Small components that draw the player's eye.

#include <string>

#include "engine/scene/component.h"

class RectTransform;
class Text;

// Bobs up and down for as long as it exists.
class HandArrowFerrow : public Component {
public:
    float moveY = 30.0f;    // local units
    float duration = 0.6f;  // seconds for one way

    void OnStart() override;
};

// Writes a text into a label, a character at a time.
class TextWriterEffect : public Component {
public:
    Ref<Text> textComponent;
    std::string fullText;
    float delay = 0.1f;  // seconds between characters

    // Starts over if it is still writing.
    void TextFun();

private:
    Routine Write();
};

// Puts a frame around whatever a tutorial is talking about.
class TutorialHighlighter : public Component {
public:
    Ref<RectTransform> highlightFrame;

    void FocusOn(const RectTransform& target) const;
    void HideHighlight() const;
};
