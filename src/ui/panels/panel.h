#pragma once

#include <any>

#include "engine/scene/object.h"

// One screen of a UIPanels stack.
class Panel : public Component {
public:
    bool tapToHide = true;
    bool physicBackEnable = true;  // the back key may close it

    bool PhysicBackEnable() const { return physicBackEnable; }

    virtual void Show(const std::any& /*data*/, bool isDuplicate) {
        duplicated = isDuplicate;
        SetActive(true);
    }

    // A duplicate is destroyed; the original is kept for the next time.
    virtual void Hide(const std::any& /*data*/) {
        if (duplicated) return Destroy(GetObject());
        SetActive(false);
    }

    virtual void Back() {
        if (PhysicBackEnable()) Hide({});
    }

    bool IsDuplicate() const { return duplicated; }

private:
    bool duplicated = false;
};
