/*
 * Shows the store's offers popping in one after another and leads back to the main menu on
 * closing. OnCreate collects the offers once, and PlayShowAnimation goes through them at each
 * opening, so an offer switched off later is skipped then. The tweens of the offers are kept, so
 * that Hide or a new opening can stop them.
 */
#include "menu/store/ui_store.h"

#include "economy/cloud/floating_cloud.h"
#include "economy/currency_ui/currency_ui_panel_simple.h"
#include "economy/rewards/timer_rewards_holder.h"
#include "engine/canvas/layout/layout_group.h"
#include "menu/ui_main_menu.h"
#include "platform/audio/audio_controller.h"
#include "platform/haptics/haptic.h"
#include "tween/cases/transform_tween_cases.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {
namespace {

// Seconds.
constexpr float kAppearTime = 0.3f;
constexpr float kOfferStagger = 0.05f;
constexpr float kCloseButtonDelay = 0.2f;

TweenHandle PopIn(Transform& target, float delay, Ease::Type easing) {
    // Shrunk at once rather than when the tween starts, so the target stays out of sight during
    // its delay.
    target.SetLocalScale(0.0f);
    return DOScale(target, 1.0f, {kAppearTime, delay}).SetEasing(easing);
}

}  // namespace

void UIStore::OnCreate() {
    for (const Transform* offer : content->Children()) offersTransforms.emplace_back(RectOf(*offer));
    closeButton->onClick.Add(this, &UIStore::OnCloseButtonClicked);
}

void UIStore::Init() {
    NotchSaveArea::RegisterRectTransform(safeAreaTransform);
    coinsUI->Init();
}

void UIStore::PlayShowAnimation() {
    KillActive(appearTweenCases);
    appearTweenCases.clear();

    // Grows by each visible offer and its spacing: offers 300 and 200 high with a spacing of 20
    // add 540.
    float height = layout->padding.Total(kVertical) + DEFAULT_STORE_HEIGHT_OFFSET;
    for (RectTransform* offer : offersTransforms) {
        if (!offer->GetObject().IsActiveSelf()) continue;
        // Counts only the offers already shown, so a hidden one leaves no pause; the third visible
        // offer starts after 0.1 seconds.
        const float delay = kOfferStagger * static_cast<float>(appearTweenCases.size());
        appearTweenCases.push_back(PopIn(*offer, delay, Ease::Type::CircOut));
        height += offer->Size().y + layout->spacing;
    }
    PopIn(closeButton->GetTransform(), kCloseButtonDelay, Ease::Type::BackOut);

    content->SetSize(kVertical, height);
    content->SetAnchoredPosition(Vector2(0.0f));

    // With no offer visible there is no tween to wait for, so the page reports itself open at
    // once. Otherwise the last offer reports it, as it starts latest and all take equally long.
    if (appearTweenCases.empty()) return UIController::OnPageOpened(this);
    appearTweenCases.back().OnComplete({this, [this] { UIController::OnPageOpened(this); }});
}

void UIStore::PlayHideAnimation() {
    // There is no closing animation, but the controller must still be told.
    UIController::OnPageClosed(this);
}

void UIStore::Hide() {
    KillActive(appearTweenCases);
    // The main menu is handed over as a callback to the hiding, not shown directly here.
    UIController::HidePage<UIStore>([] { UIController::ShowPage<UIMainMenu>(); });
}

void UIStore::OnCloseButtonClicked() {
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
    Hide();
}

// False as well when the store has no free coins button.
bool UIStore::IsFreeCoinsAvailable() const {
    return freeCoinsButton && freeCoinsButton->IsAvailable();
}

// The cloud is given the coin counter's text as its target, whatever the currency.
void UIStore::SpawnCurrencyCloud(RectTransform& spawnRectTransform, CurrencyType currencyType, int amount,
                                 SimpleCallback completeCallback) {
    FloatingCloud::SpawnCurrency(EnumName(currencyType), spawnRectTransform, RectOf(*coinsUI->text), amount, "",
                                 std::move(completeCallback));
}

}  // namespace Corvane
