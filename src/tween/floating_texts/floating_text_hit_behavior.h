#pragma once

#include "tween/floating_texts/floating_text_base_behavior.h"
#include "tween/tween_case_collection.h"

namespace Corvane {

// A damage number: it is stamped on large and askew, then settles and vanishes.
class StampedText : public FloatingTextBaseBehavior {
public:
    // All in seconds.
    float delay = 0.0f;         // before it settles
    float disableDelay = 0.0f;  // from standing straight to vanishing
    float time = 0.0f;          // to straighten
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.0f;  // to shrink
    Ease::Type scaleEasing = Ease::Type::Linear;

    // The two local poses between which it moves: as it is stamped on, and once it has settled at its default scale.
    Quaternion StampedRotation() const { return stampedRotation; }
    Vector3 StampedScale() const { return stampedScale; }
    static Quaternion SettledRotation();

protected:
    void Stamp(float startScale);

    TweenCaseCollection tweenCaseCollection;  // of the latest stamp

private:
    virtual void Finish() = 0;

    void Settle();
    void Linger();

    Quaternion stampedRotation = kNoRotation;
    Vector3 stampedScale = kOne;
};

class FloatingTextHitBehavior : public StampedText {
public:
    Ref<Text> floatingText;
    float startScale = 1.0f;

    void Activate(std::string_view text, float scaleMultiplier, Color color) override;

private:
    void Finish() override { DeactivateAndComplete(); }
};

namespace Brakkan {

// This one keeps its template's colour, tells nobody when it ends, and may be activated again while it shows.
class FloatingTextHitBehaviour : public StampedText {
public:
    float scale = 1.0f;  // it starts at the square of this

    void Activate(std::string_view text, float scaleMultiplier, Color color) override;
    void OnDestroy() override { KillActive(tweenCaseCollection); }

private:
    void Finish() override { Deactivate(); }
};

}  // namespace Brakkan
}  // namespace Corvane
