/*
 * Builds a card for each character and plays queued reveals one after another when the page opens.
 * Entries reach a static queue through AddAnimations; PlayAnimations then scrolls to each card,
 * runs its callback and waits out its delay. The scroll view is disabled and isControlBlocked is
 * set while that routine runs. Opening goes in a fixed order: flush what an earlier opening left,
 * let the base class open the cards, start the routine.
 */
#include "menu/upgrades/ui_characters_panel.h"

#include <algorithm>

#include "engine/scene/game_time.h"
#include "platform/controls/ui_gamepad_button.h"
#include "player/characters/characters_controller.h"
#include "tween/cases/rect_transform_tween_cases.h"
#include "ui/pages/ui_controller.h"

namespace Corvane::Brakkan {
namespace {

constexpr float kFirstRevealWait = 0.4f;  // seconds
constexpr float kNearEnough = 80.0f;      // canvas units
constexpr float kScrollSpeed = 2500.0f;   // canvas units a second

}  // namespace

void UICharactersPanel::Init() {
    UIUpgradesAbstractPage::Init();
    stageStarPool = std::make_unique<Pool>(stageStarPrefab);
    for (CharacterData* character : CharactersController::GetDatabase()->characters) {
        AddNewPanel().Init(character, this);
    }
}

void UICharactersPanel::OnDestroy() {
    // Both this and the queue are static and would outlive the page: a block left on would hold
    // for the next one, and queued entries would still refer to this page's cards.
    isControlBlocked = false;
    characterDynamicAnimations.clear();
    if (stageStarPool) PoolManager::DestroyPool(stageStarPool.get());
}

int UICharactersPanel::SelectedIndex() const {
    return std::max(CharactersController::GetCharacterIndex(CharactersController::SelectedCharacter()), 0);
}

CharacterPanelUI* UICharactersPanel::GetPanel(const CharacterData* character) const {
    for (CharacterPanelUI* panel : itemPanels) {
        if (panel->Character() == character) return panel;
    }
    return nullptr;
}

bool UICharactersPanel::IsAnyActionAvailable() const {
    return std::ranges::any_of(itemPanels, [](const CharacterPanelUI* panel) {
        return panel->IsNewCharacterOpened() || panel->IsNextUpgradeCanBePurchased();
    });
}

void UICharactersPanel::EnableGamepadButtonTag() {
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Characters);
}

void UICharactersPanel::PlayShowAnimation() {
    // Has to come before the base call. Run after it, this would fire the reveals just queued all
    // at once, with no scrolling.
    ResetAnimations();
    UIUpgradesAbstractPage::PlayShowAnimation();  // the cards queue their reveals here
    StartAnimations();
}

void UICharactersPanel::PlayHideAnimation() {
    UIUpgradesAbstractPage::PlayHideAnimation();
    DOAnchoredPosition(backgroundPanelRectTransform, kHiddenPosition, kSlideTime)
        .SetEasing(Ease::Type::CubicIn)
        .OnComplete({this, [this] { UIController::OnPageClosed(this); }});
}

void UICharactersPanel::HidePage(SimpleCallback onFinish) {
    UIController::HidePage<UICharactersPanel>(std::move(onFinish));
}

void UICharactersPanel::AddAnimations(const std::vector<CharacterDynamicAnimation>& animations, bool isPrioritize) {
    auto& queue = characterDynamicAnimations;
    // A batch keeps its own order either way: {A, B} put ahead of a queued C gives A, B, C.
    queue.insert(isPrioritize ? queue.begin() : queue.end(), animations.begin(), animations.end());
}

void UICharactersPanel::ResetAnimations() {
    animationRoutine.Stop();
    // A stopped routine does not reach its own last line, so the block is lifted here.
    SetAnimationPlaying(false);
    // A card asks for its reveal only once, and would look locked for good without it.
    for (const CharacterDynamicAnimation& missed : std::exchange(characterDynamicAnimations, {})) {
        // The queue is already empty here, so an entry added by a callback waits for
        // StartAnimations and does not disturb this loop.
        missed.OnAnimationStarted();
    }
}

void UICharactersPanel::StartAnimations() {
    if (isAnimationPlaying || characterDynamicAnimations.empty()) return;
    SetAnimationPlaying(true);
    animationRoutine = StartRoutine(PlayAnimations());
}

void UICharactersPanel::SetAnimationPlaying(bool isPlaying) {
    isAnimationPlaying = isPlaying;
    isControlBlocked = isPlaying;
    scrollView->SetEnabled(!isPlaying);
}

Routine UICharactersPanel::PlayAnimations() {
    co_await Seconds(kFirstRevealWait);
    while (!characterDynamicAnimations.empty()) {
        const CharacterDynamicAnimation next = characterDynamicAnimations.front();
        // The entry stays queued while the row scrolls. If the routine is stopped meanwhile,
        // ResetAnimations still finds it and runs its callback.
        co_await ScrollTo(next.CharacterPanel);
        characterDynamicAnimations.pop_front();
        next.OnAnimationStarted();
        co_await Seconds(next.Delay);
    }
    co_await NextFrame();
    SetAnimationPlaying(false);
}

Routine UICharactersPanel::ScrollTo(Ref<CharacterPanelUI> panel) {
    // Kept within the row's ends: a place beyond them would show the card with its neighbour cut by the edge, and the
    // row would spring back once the reveal let go of it.
    const Vector2 start = scrollView->content->AnchoredPosition();
    // A view of 1000 and a row of 2600 give -1600. A row narrower than the view gives 0, which
    // also keeps the clamp's lower limit from passing its upper one.
    const float farthest = std::min(scrollView->Viewport().Size().x - scrollView->content->Size().x, 0.0f);
    const Vector2 end{std::clamp(ScrollPositionOf(*panel), farthest, 0.0f), 0.0f};
    const float distance = std::abs(end.x - start.x);
    // Also keeps duration above zero for the division in the loop.
    if (distance <= kNearEnough) co_return;

    const float duration = distance / kScrollSpeed;
    for (float progress = 0.0f; progress < 1.0f; progress += Time::Delta() / duration) {
        const float share = Clamp01(Ease::Interpolate(progress, Ease::Type::CubicOut));
        scrollView->content->SetAnchoredPosition(start + (end - start) * share);
        co_await NextFrame();
    }
}

}  // namespace Corvane::Brakkan
