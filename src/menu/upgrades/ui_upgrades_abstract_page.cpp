/*
 * Runs the common life of an upgrade page: opening slides the sheet up, puts the selected card in
 * view and pops the cards in, and a delayed call then reports the page open. Derived pages supply
 * the selected index, the gamepad tag and the way to hide. The currency subscription made on
 * showing is dropped on hiding, where the two tween handles are killed as well, so a page that
 * overrides either step has to call this one. OnFrame turns presses of the directional pad into
 * selection.
 */
#include "menu/upgrades/ui_upgrades_abstract_page.h"

#include <algorithm>

#include "economy/currencies/currency_controller.h"
#include "engine/canvas/layout/layout.h"
#include "menu/ui_main_menu.h"
#include "platform/audio/audio_controller.h"
#include "platform/controls/gamepad_control.h"
#include "platform/controls/ui_gamepad_button.h"
#include "tween/cases/rect_transform_tween_cases.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/tween.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {
namespace {

constexpr float kTabletExtraHeight = 60.0f;

// All in seconds.
constexpr float kPopTime = 0.3f;
constexpr float kSelectedPopDelay = 0.2f;
constexpr float kPopDelay = 0.3f;
// Outlasts the slide and the pops, the last of which ends 0.3 + 0.3 = 0.6 seconds in, so the page
// is reported open after its cards have settled.
constexpr float kOpeningTime = 0.9f;

}  // namespace

void UpgradesPageBase::Init() {
    gamepadCloseButton = backButton->GetComponent<UIGamepadButton>();
    backButton->onClick.Add(this, &UpgradesPageBase::BackButton);

    if (UIController::IsTablet()) {
        const Vector2 size = backgroundPanelRectTransform->SizeDelta();
        backgroundPanelRectTransform->SetSizeDelta({size.x, size.y + kTabletExtraHeight});
    }
    NotchSaveArea::RegisterRectTransform(safeAreaRectTransform);
}

UIUpgradeAbstractPanel& UpgradesPageBase::CreatePanel() {
    return *panels.emplace_back(panelUIPrefab.Instantiate(panelsContainer).GetComponent<UIUpgradeAbstractPanel>());
}

void UpgradesPageBase::PlayShowAnimation() {
    CurrencyController::SubscribeGlobalCallback({this, &UpgradesPageBase::OnCurrencyAmountChanged});

    backgroundPanelRectTransform->SetAnchoredPosition(kHiddenPosition);
    slideCase = DOAnchoredPosition(backgroundPanelRectTransform, Vector2(0.0f), kSlideTime)
                    .SetCustomEasing(Ease::GetCustomEasingFunction("BackOutLight"));

    Layout::Update();  // the cards may not have their places yet
    // The page needs a card before it is shown: at() checks the index and throws on an empty row.
    PlaceRow(ScrollPositionOf(*panels.at(SelectedIndex())));
    PopPanelsIn();
    openedCase = Tween::DelayedCall(kOpeningTime, {this, &UpgradesPageBase::ReportOpened});
}

void UpgradesPageBase::PopPanelsIn() {
    const UIUpgradeAbstractPanel* selected = panels.at(SelectedIndex());
    for (UIUpgradeAbstractPanel* panel : panels) {
        const bool isSelected = panel == selected;
        panel->GetTransform().SetLocalScale(0.0f);
        DOScale(panel, 1.0f, {kPopTime, isSelected ? kSelectedPopDelay : kPopDelay})
            .SetCurveEasing(isSelected ? selectedPanelScaleAnimationCurve : panelScaleAnimationCurve);
        panel->OnPanelOpened();
    }
}

void UpgradesPageBase::ReportOpened() {
    EnableGamepadButtonTag();
    UIController::OnPageOpened(this);
}

void UpgradesPageBase::PlayHideAnimation() {
    CurrencyController::UnsubscribeGlobalCallback({this, &UpgradesPageBase::OnCurrencyAmountChanged});
    KillActive(slideCase);
    // Left running, it would let the gamepad buy upgrades on a page that has closed.
    KillActive(openedCase);
}

void UpgradesPageBase::BackButton() {
    HidePage([] { UIController::ShowPage<UIMainMenu>(); });
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
}

void UpgradesPageBase::OnCurrencyAmountChanged(Currency& /*currency*/, int /*difference*/) {
    for (UIUpgradeAbstractPanel* panel : panels) panel->OnMoneyAmountChanged();
}

void UpgradesPageBase::OnFrame() {
    if (!canvas || !canvas->IsEnabled()) return;
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DLeft)) MoveSelection(-1);
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DRight)) MoveSelection(1);
}

void UpgradesPageBase::MoveSelection(int step) {
    const int index = SelectedIndex() + step;
    // A locked neighbour ends the step; it is not skipped for an unlocked card further on.
    if (index < 0 || index >= std::ssize(panels) || !panels[index]->IsUnlocked()) return;
    panels[index]->Select();
    // A card at 300 would ask for 465 - 300 = 165; the upper limit holds the row at 0.
    PlaceRow(std::clamp(ScrollPositionOf(*panels[index]), -scrollView->content->Size().x, 0.0f));
}

float UpgradesPageBase::ScrollPositionOf(const UIUpgradeAbstractPanel& panel) {
    // Solves row x + card x = 465, the two constants added. A card at 1265 gives -800.
    return SCROLL_ELEMENT_WIDTH + SCROLL_SIDE_OFFSET - panel.GetRectTransform()->AnchoredPosition().x;
}

void UpgradesPageBase::PlaceRow(float x) const {
    scrollView->content->SetAnchoredPosition({x, 0.0f});
    // Speed left from an earlier drag would carry the row off the place just set.
    scrollView->StopMovement();
}

}  // namespace Corvane
