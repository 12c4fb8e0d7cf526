#pragma once

#include <memory>

#include "core/values/simple_callbacks.h"

namespace Corvane {

class UIController;

// One look of the overlay. Its fades run in real time, and a new one drops the callback of the one that it interrupts.
class IOverlayPanel {
public:
    virtual ~IOverlayPanel() = default;

    virtual void Init() = 0;
    virtual void Clear() = 0;
    virtual void Show(float duration, SimpleCallback onCompleted) = 0;
    virtual void Hide(float duration, SimpleCallback onCompleted) = 0;
    virtual void SetState(bool state) = 0;
    virtual void SetLoadingState(bool state) = 0;
};

// The cover that hides a change of scene or room: fade it in, do the work in the callback, and fade it out again. It
// swallows all input while it is up, and works at time scale 0. Of two overlapping calls the later one wins.
class Overlay {
public:
    static constexpr int kSortingOrder = 999;

    // Takes the first panel among the controller's children, or builds a plain black one.
    static void Init(UIController& uiController);
    static void Show(float duration, SimpleCallback onCompleted = {}, bool showLoadingAnimation = false);
    static void Hide(float duration, SimpleCallback onCompleted = {});
    static void Clear();

private:
    static inline Ref<IOverlayPanel> overlayPanel;
    static inline std::unique_ptr<IOverlayPanel> fallbackPanel;
};

}  // namespace Corvane
