#pragma once

#include <vector>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/scene/object_template.h"
#include "menu/upgrades/ui_upgrade_abstract_panel.h"
#include "tween/tween_handle.h"
#include "ui/pages/ui_page.h"

namespace Corvane {

class Currency;
class UIGamepadButton;

// A sheet that slides up over the menu with a scrolling row of cards, which the directional pad steps through. This is
// all of it that does not depend on the kind of card; pages derive from UIUpgradesAbstractPage.
class UpgradesPageBase : public UIPage {
public:
    // Together, how far from the view's left edge a card is brought. Canvas units.
    static constexpr float SCROLL_SIDE_OFFSET = 50.0f;
    static constexpr float SCROLL_ELEMENT_WIDTH = 415.0f;

    Ref<RectTransform> safeAreaRectTransform;
    Ref<Button> backButton;
    ObjectTemplate panelUIPrefab;
    Ref<Transform> panelsContainer;
    Ref<RectTransform> backgroundPanelRectTransform;
    Ref<ScrollRect> scrollView;
    AnimationCurve panelScaleAnimationCurve;
    AnimationCurve selectedPanelScaleAnimationCurve;

    UIGamepadButton* GamepadCloseButton() const { return gamepadCloseButton; }

    // A page calls this and then adds its cards.
    void Init() override;
    void PlayShowAnimation() override;
    // A page calls this, plays its own exit and reports that it has closed.
    void PlayHideAnimation() override;
    void BackButton();

    void OnFrame() override;

protected:
    static constexpr Vector2 kHiddenPosition{0.0f, -1500.0f};
    static constexpr float kSlideTime = 0.3f;  // seconds

    virtual void EnableGamepadButtonTag() = 0;
    virtual void HidePage(SimpleCallback onFinish) = 0;
    virtual int SelectedIndex() const = 0;

    UIUpgradeAbstractPanel& CreatePanel();
    // The row's anchored x that brings a card into view. It may lie beyond the row's ends.
    static float ScrollPositionOf(const UIUpgradeAbstractPanel& panel);

private:
    void PopPanelsIn();
    void ReportOpened();
    void OnCurrencyAmountChanged(Currency& currency, int difference);
    void MoveSelection(int step);
    void PlaceRow(float x) const;

    std::vector<Ref<UIUpgradeAbstractPanel>> panels;
    Ref<UIGamepadButton> gamepadCloseButton;
    TweenHandle slideCase;
    TweenHandle openedCase;
};

// An upgrade page whose cards are of type T, each showing one K.
template <class T, class K>
class UIUpgradesAbstractPage : public UpgradesPageBase {
public:
    // Null when no card shows it.
    virtual T* GetPanel(const K* item) const = 0;

protected:
    T& AddNewPanel() { return *itemPanels.emplace_back(dynamic_cast<T&>(CreatePanel())); }

    std::vector<Ref<T>> itemPanels;
};

}  // namespace Corvane
