#pragma once

#include <string>

#include "engine/canvas/canvas.h"

namespace Corvane {

// A full-screen page: a direct child of the scene's UIController, with a canvas and a raycaster of its own. A hidden
// page stays active with its canvas off, so its components keep running.
//
// Every page keeps one contract: its entrance ends with UIController::OnPageOpened(this), and its exit with
// UIController::OnPageClosed(this).
class UIPage : public Component {
public:
    // One-time set-up, after the scene's other controllers.
    virtual void Init() = 0;
    virtual void PlayShowAnimation() = 0;
    virtual void PlayHideAnimation() = 0;
    // Hides it without an animation.
    virtual void Unload() { DisableCanvas(); }

    void CacheComponents();
    void EnableCanvas();
    void DisableCanvas();

    // True from the start of a show until the page reports that it has closed.
    bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetIsPageDisplayed(bool value) { isPageDisplayed = value; }
    Canvas* GetCanvas() const { return canvas; }
    GraphicRaycaster* GetGraphicRaycaster() const { return graphicRaycaster; }

protected:
    bool isPageDisplayed = false;
    Ref<Canvas> canvas;
    Ref<GraphicRaycaster> graphicRaycaster;
    std::string defaultName;  // of its object, when it was registered
};

// A window over a page, for the controller's list of those that are open.
class IPopupWindow {
public:
    virtual ~IPopupWindow() = default;

    virtual bool IsOpened() const = 0;
};

}  // namespace Corvane
