/*
 * Moves a pointer up and down without end, types a text out step by step, and lays a frame over a
 * target.
 */
#include "tween/effects/hint_effects.h"

#include "engine/canvas/text/text.h"
#include "engine/motion/motion.h"

namespace {

constexpr float kHighlightPadding = 40.0f;  // canvas units, both sides together

// In UTF-8, the bytes after a character's first have 10 as their top bits.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

void HandArrowFerrow::OnStart() {
    Motion::LocalMoveY(GetTransform(), GetTransform().LocalPosition().y + moveY, duration)
        .SetEase(MotionEase::InOutSine)
        .SetLoops(Motion::kForEver, MotionLoop::BackAndForth);
}

void TextWriterEffect::TextFun() {
    StopAllRoutines();
    StartRoutine(Write());
}

Routine TextWriterEffect::Write() {
    textComponent->SetText("");
    for (std::size_t length = 1; length <= fullText.size(); ++length) {
        // Skips lengths that would cut a character in half: a two-byte one appears only at length
        // 2. At the full length this reads the string's terminating null, which is allowed and
        // lets the whole text through.
        if (ContinuesCharacter(fullText[length])) continue;
        textComponent->SetText(fullText.substr(0, length));
        co_await Seconds(delay);
    }
}

void TutorialHighlighter::FocusOn(const RectTransform& target) const {
    highlightFrame->SetActive(true);
    highlightFrame->SetPosition(target.Position());
    highlightFrame->SetSizeDelta(target.Size() + kHighlightPadding);
}

void TutorialHighlighter::HideHighlight() const {
    highlightFrame->SetActive(false);
}
