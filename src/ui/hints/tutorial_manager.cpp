#include "ui/hints/tutorial_manager.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"

namespace {

std::string PlayedKey(std::string_view id) {
    return fmt::format("tutorial_played_{}", id);
}

std::string Describe(Vector2 value) {
    return fmt::format("({:.2f}, {:.2f})", value.x, value.y);
}

std::string Describe(Vector3 value) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}

void LogPlacement(const RectTransform& source) {
    Log::Info(
        "[CopyRectTransform] SOURCE {} anchoredPos={}, localPos={}, worldPos={}, size={}, pivot={}, anchors=({}, {})",
        source.ObjectName(), Describe(source.AnchoredPosition()), Describe(source.LocalPosition()),
        Describe(source.Position()), Describe(source.Size()), Describe(source.Pivot()), Describe(source.AnchorMin()),
        Describe(source.AnchorMax()));
    const auto corners = source.WorldCorners();
    Log::Info("[CopyRectTransform] SOURCE CORNERS: BL={}, TL={}, TR={}, BR={}", Describe(corners[0]),
              Describe(corners[1]), Describe(corners[2]), Describe(corners[3]));
}

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (Object* object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void TutorialManager::OnCreate() {
    if (i) return Destroy(GetObject());
    i = this;
    // The map points into the steps vector, so adding or removing steps later would leave dangling
    // pointers. Of two steps with the same id the first is kept.
    for (TutorialStep& step : steps) tutorialSteps.emplace(step.tutorialId, &step);
}

bool TutorialManager::HasPlayed(std::string_view id) {
    return Preferences::GetInt(PlayedKey(id)) == 1;
}

void TutorialManager::MarkAsPlayed(std::string_view id) {
    Preferences::SetInt(PlayedKey(id), 1);
    Preferences::Save();
}

bool TutorialManager::IsStepActive(std::string_view id) const {
    const TutorialStep* step = FindStep(id);
    return step && step->isActive;
}

TutorialStep* TutorialManager::FindStep(std::string_view id) const {
    const auto found = tutorialSteps.find(id);
    return found == tutorialSteps.end() ? nullptr : found->second;
}

void TutorialManager::SetStepReferences(std::string_view id, Transform* parent, Transform* element) {
    TutorialStep* step = FindStep(id);
    if (!step) return Log::Warning("[TutorialManager] No tutorial step found with id: {}", id);

    // A control that this hint has lifted already still belongs where it came from.
    if (parent != elementContainer) step->parentContainer = parent;
    // Only the first control is replaced; others set up in the step stay and are lifted along with
    // it.
    if (step->elementToShow.empty()) step->elementToShow.resize(1);
    step->elementToShow[0] = element;

    const auto* rect = dynamic_cast<const RectTransform*>(element);
    const std::string name = element ? element->ObjectName() : "";
    // The control is already stored by now, so the hint can still be shown and the control lifted;
    // just the hole keeps its former place.
    if (!rect || !fadeMaskTransform) {
        return Log::Warning("[TutorialManager] Element {} has no RectTransform, fade not set.", name);
    }
    CopyRectTransform(rect, fadeMaskTransform);
    Log::Info("[TutorialManager] Fade mask cloned completely from {}", name);
}

void TutorialManager::CopyRectTransform(const RectTransform* source, RectTransform* target) {
    if (!source || !target) return;
    // Brings the layout up to date before the corners are read from it.
    Canvas::ForceUpdate();
    const RectTransform* space = target->ParentRect();
    if (!space) return Log::Warning("[CopyRectTransform] Target has no RectTransform parent.");
    LogPlacement(*source);

    // Corners 0 and 2 are opposite, so they give the whole box. In the space of the target's
    // parent, (-100, -50) and (300, 50) make a size of 400 by 100 around (100, 0). Going through
    // world space lets the two have different parents and scales.
    const auto corners = source->WorldCorners();
    const Vector2 bottomLeft(space->InverseTransformPoint(corners[0]));
    const Vector2 topRight(space->InverseTransformPoint(corners[2]));
    target->Pin(Vector2(0.5f), Vector2(0.0f), glm::abs(topRight - bottomLeft));
    target->SetLocalPosition({(bottomLeft + topRight) * 0.5f, 0.0f});
    target->SetLocalRotation(kNoRotation);
    target->SetLocalScale(1.0f);
}

void TutorialManager::TryShowTutorialStep(std::string_view id, float delay) {
    // Looks at isActive, not at the stored preference, which is why the caller asks HasPlayed
    // first. An unknown id also stops here, and ShowTutorialStep relies on that, since it uses the
    // step without a null check.
    if (IsStepActive(id)) ShowTutorialStep(id, delay);
}

void TutorialManager::ShowTutorialStep(std::string_view id, float delay) {
    // Must come before currentTutorialStep changes, because the controls to put back and their
    // container are read from the old step.
    if (_show) PutElementsBack();
    GetTransform().Child(0).SetActive(true);
    currentTutorialStep = FindStep(id);
    tutorialLabel->SetText(currentTutorialStep->descriptionKey);
    tutorialAvatar->SetSprite(currentTutorialStep->mainAvatarSprite);
    SetAllActive(currentTutorialStep->tutorialElementToShow, true);
    _show = true;

    // A hint that replaces another starts from the beginning, or its control would never be lifted.
    delayedShow.Stop();
    animator->Play("Hidden");
    // A delay of 0 raises the flag at once. A delay of 2 leaves it false until the timer sets it,
    // while _show is true from the start.
    animator->SetBool("show", delay <= 0.0f);
    if (delay > 0.0f) delayedShow = CallAfter(delay, {this, [this] { animator->SetBool("show", true); }});
}

void TutorialManager::ShowedHandler() {
    if (!_show) return;
    for (Transform* element : currentTutorialStep->elementToShow) {
        // A control already in the container is skipped; lifting it again would record its index
        // there instead of the one in its own parent.
        if (!element || element->Parent() == elementContainer) continue;
        currentSiblingIndex = element->SiblingIndex();
        Lift(*element);
    }
}

void TutorialManager::Lift(Transform& element) {
    auto* rect = dynamic_cast<RectTransform*>(&element);
    if (!rect) return element.SetParent(elementContainer);

    auto& standIn = RectOf(Object::Create<RectTransform>(element.ObjectName() + " Place", element.Parent()));
    standIn.SetSiblingIndex(currentSiblingIndex);
    standIn.SetAnchors(rect->AnchorMin(), rect->AnchorMax());
    standIn.SetPivot(rect->Pivot());
    standIn.SetSizeDelta(rect->SizeDelta());
    standIn.SetAnchoredPosition(rect->AnchoredPosition());
    standIn.SetLocalScale(rect->LocalScale());
    standIns.emplace_back(rect, standIn);

    // Held by a point, it keeps its size in a parent of another size.
    rect->SetParent(elementContainer);
    rect->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    // Puts the control over its place now, not only at the next late update.
    OnLateFrame();
}

// Where its place has moved, with the bar that slides it in or a row that has changed, the control follows.
void TutorialManager::OnLateFrame() {
    for (const auto& [element, standIn] : standIns) {
        if (!element || !standIn || element->Parent() != elementContainer) continue;
        // Both anchors are at one point, so the size delta is the full size.
        element->SetSizeDelta(standIn->Size());
        element->SetPosition(standIn->Position());
    }
}

void TutorialManager::HideTutorial(std::string_view id, Callback<> action) {
    hiddenAction = std::move(action);
    // The member is emptied before the call, so an action that comes back into this class cannot
    // run itself a second time.
    if (!_show) return std::exchange(hiddenAction, {})();
    if (currentTutorialStep->tutorialId != id) return;

    // Cleared first, because HiddenHandler does nothing while it is true.
    _show = false;
    currentTutorialStep->isActive = false;
    delayedShow.Stop();
    animator->SetBool("show", false);
    MarkAsPlayed(id);
    PutElementsBack();
    SetAllActive(currentTutorialStep->tutorialElementToShow, false);
    // A key or a gamepad can answer a hint before it has appeared, and then no animation will report its end.
    if (animator->IsInState("Hidden")) HiddenHandler();
}

void TutorialManager::PutElementsBack() {
    for (Transform* element : currentTutorialStep->elementToShow) {
        if (!element || element->Parent() != elementContainer) continue;
        element->SetParent(currentTutorialStep->parentContainer);
        element->SetSiblingIndex(currentSiblingIndex);
    }
    for (const auto& [element, standIn] : std::exchange(standIns, {})) {
        if (!standIn) continue;
        if (element && element->Parent() == standIn->Parent()) {
            element->SetSiblingIndex(standIn->SiblingIndex());
            // Undoes the point anchors from Lift. They go before the size and position, which are
            // measured from the anchors.
            element->SetAnchors(standIn->AnchorMin(), standIn->AnchorMax());
            element->SetPivot(standIn->Pivot());
            element->SetSizeDelta(standIn->SizeDelta());
            element->SetAnchoredPosition(standIn->AnchoredPosition());
        }
        // Out of the layout at once; it is destroyed at the end of the frame.
        standIn->GetObject().SetActive(false);
        Destroy(standIn->GetObject());
    }
}

void TutorialManager::HiddenHandler() {
    // Another hint may have been requested during the fade, and its root must not be switched off.
    if (_show) return;
    GetTransform().Child(0).SetActive(false);
    std::exchange(hiddenAction, {})();
}
