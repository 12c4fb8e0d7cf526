/*
 * Turns the looks read from a data file into templates of floating texts and lists them in a new
 * controller. The type of a look selects the BuildText overload: hits carry their label on the
 * root, while stars have a tilted label with an icon on a child. Either way the builder copies the
 * timing and easing into a behaviour and links the label to it.
 */
#include "content/effects/floating_texts.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/world_text.h"
#include "engine/storage/assets.h"
#include "tween/floating_texts/floating_text_behavior.h"
#include "tween/floating_texts/floating_text_hit_behavior.h"

namespace {

struct HitLook {
    float fontSize = 100.0f;
    Color color;
    float scale = 1.0f;
    float delay = 0.0f;
    float disableDelay = 0.0f;
    float time = 0.0f;
    Corvane::Ease::Type easing = Corvane::Ease::Type::Linear;
    float scaleTime = 0.0f;
    Corvane::Ease::Type scaleEasing = Corvane::Ease::Type::Linear;

    FIELDS(fontSize, color, scale, delay, disableDelay, time, easing, scaleTime, scaleEasing)
};

struct StarsLook {
    float fontSize = 100.0f;
    float pitch = 0.0f;  // degrees
    Sprite icon;
    float iconSize = 1.0f;  // world units
    Vector3 offset = kZero;
    float time = 0.0f;
    Corvane::Ease::Type easing = Corvane::Ease::Type::Linear;
    float scaleTime = 0.0f;
    AnimationCurve scaleAnimationCurve;

    FIELDS(fontSize, pitch, icon, iconSize, offset, time, easing, scaleTime, scaleAnimationCurve)
};

struct FloatingTextLooks {
    HitLook hit;
    HitLook playerHit;
    StarsLook stars;

    FIELDS(hit, playerHit, stars)
};

Object& BuildText(const HitLook& look, Transform* parent) {
    // The label sits on the root itself here, so the root needs a RectTransform, unlike that of
    // the stars.
    Object& root = Object::Create<RectTransform>("Hit Text", parent);
    auto& label = root.AddComponent<WorldText>("", look.fontSize);
    label.SetColor(look.color);

    auto& behavior = root.AddComponent<Corvane::Brakkan::FloatingTextHitBehaviour>();
    behavior.textRef = label;
    behavior.scale = look.scale;
    behavior.delay = look.delay;
    behavior.disableDelay = look.disableDelay;
    behavior.time = look.time;
    behavior.easing = look.easing;
    behavior.scaleTime = look.scaleTime;
    behavior.scaleEasing = look.scaleEasing;
    return root;
}

// Spawning sets the root's rotation, so the label leans on an object of its own.
Object& BuildText(const StarsLook& look, Transform* parent) {
    Object& root = Object::Create("Stars Text", parent);
    auto& label =
        Object::Create<RectTransform>("Label", &root.GetTransform()).AddComponent<WorldText>("", look.fontSize);
    label.GetTransform().SetLocalEulerAngles({look.pitch, 0.0f, 0.0f});

    // As a child of the label the icon shares its tilt and moves with it.
    auto& icon = Object::Create<RectTransform>("Icon", &label.GetTransform()).AddComponent<Image>(look.icon);
    // Half the icon plus half the text, so that the icon rests on top of the line. With an icon of
    // 1 and text 0.6 high this gives 0.8: the text ends at 0.3, where the icon begins.
    const float height = (look.iconSize + look.fontSize * WorldText::kUnitsPerPoint) / 2.0f;
    icon.GetRectTransform().Pin(Vector2(0.5f), {0.0f, height}, Vector2(look.iconSize));
    // The icon is decoration and must not catch taps meant for something behind it.
    icon.raycastTarget = false;

    auto& behavior = root.AddComponent<Corvane::FloatingTextBehavior>();
    behavior.textRef = label;
    behavior.offset = look.offset;
    behavior.time = look.time;
    behavior.easing = look.easing;
    behavior.scaleTime = look.scaleTime;
    behavior.scaleAnimationCurve = look.scaleAnimationCurve;
    return root;
}

template <class Look>
Corvane::FloatingTextCase Kind(const std::string& name, const Look& look) {
    // Copies the look, so the template does not depend on the loaded data staying in place.
    const auto build = [look](Transform* parent) -> Object& { return BuildText(look, parent); };
    return {name, ObjectTemplate(name + " Text", build)};
}

}  // namespace

Corvane::FloatingTextController& AddFloatingTextController(Object& object) {
    const auto& looks = Assets::Load<FloatingTextLooks>("data/floating_texts");
    auto& controller = object.AddComponent<Corvane::FloatingTextController>();
    // Both hits go through the same overload and differ just in their data. The names are also the
    // start of the templates' names, as in "PlayerHit Text".
    controller.floatingTextCases.push_back(Kind("Hit", looks.hit));
    controller.floatingTextCases.push_back(Kind("PlayerHit", looks.playerHit));
    controller.floatingTextCases.push_back(Kind("Stars", looks.stars));
    return controller;
}
