#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"

namespace Corvane {

// One card in the row of an upgrade page: something that can be selected and, for a price, made stronger.
class UIUpgradeAbstractPanel : public Component {
public:
    Ref<Object> powerObject;
    Ref<Text> powerText;
    Ref<Image> selectionImage;
    Ref<Transform> backgroundTransform;

    RectTransform* GetRectTransform() const { return panelRectTransform; }

    virtual bool IsUnlocked() const = 0;
    virtual void RedrawUpgradeButton() {}
    // At every opening of the page.
    virtual void OnPanelOpened() {}
    virtual void Select() = 0;

    void OnMoneyAmountChanged() {
        if (!isUpgradeAnimationPlaying) RedrawUpgradeButton();
    }

protected:
    Ref<RectTransform> panelRectTransform;
    bool isUpgradeAnimationPlaying = false;
};

}  // namespace Corvane
