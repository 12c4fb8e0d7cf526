#pragma once

#include "engine/canvas/text/text.h"

// A label for a price, together with the colours that a screen may show it in.
class TextColorSystem : public Component {
public:
    Ref<Text> valueText;
    Color normalColor = kWhite;
    Color notEnoughColor{1.0f, 0.0f, 0.0f, 1.0f};
    Color highlightColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    bool useHighlight = false;

    void SetValueText(std::string_view text) { valueText->SetText(text); }
};
