/*
 * Registers the page components among its direct children by their concrete type and steers them
 * through static calls. Init fills the registry and sets up the overlay; InitPages then
 * initialises the pages and hides them. ShowPage and HidePage only start an animation, and the
 * page reports its end through OnPageOpened or OnPageClosed, which raise the events. Popups are
 * tracked apart from pages, in a list of those now open.
 */
#include "ui/pages/ui_controller.h"

#include "core/utilities/type_name.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/render/camera.h"
#include "engine/scene/errors.h"
#include "engine/scene/log.h"
#include "ui/overlay/overlay.h"
#include "ui/ui_utils.h"

namespace Corvane {

void UIController::Init() {
    uiController = this;
    mainCanvas = GetComponent<Canvas>();
    canvasScaler = GetComponent<CanvasScaler>();
    mainCamera = Camera::Main();
    if (!mainCamera) throw FatalError("The UIController needs the scene's main camera.");

    isTablet = UIUtils::IsWideScreen(*mainCamera);
    // 1 scales the canvas by height and 0 by width. The overlay's size calculation relies on the
    // same choice.
    canvasScaler->SetMatchWidthOrHeight(isTablet ? 1.0f : 0.0f);

    // These are static and may still hold the previous scene's entries.
    popupWindows.clear();
    pages.clear();
    pagesLink.clear();
    localPageClosedCallback = {};
    for (const Transform* child : GetTransform().Children()) {
        if (auto* page = child->GetComponent<UIPage>()) RegisterPage(*page);
    }

    // Comes last, since a panel's Init may read the scaler and the tablet flag set above.
    Overlay::Init(*this);
}

void UIController::RegisterPage(UIPage& page) {
    page.CacheComponents();
    // `typeid` on the reference gives the page's concrete type. Of two pages of one type the first
    // stays; the second never reaches `pages`, so InitPages neither initialises nor hides it.
    if (!pagesLink.emplace(typeid(page), page).second) {
        return Log::Error(
            "[UI Controller] Page {0} is already added to the UIController. Please remove the duplicate object to "
            "resolve this issue.",
            TypeName(typeid(page)));
    }
    pages.emplace_back(page);
}

void UIController::InitPages() {
    // Goes before the pages, so that a rectangle registered in a page's Init is fitted at once.
    notchSaveArea.Init();
    currencyCloud.init();
    for (const Ref<UIPage>& page : pages) {
        page->Init();
        page->DisableCanvas();
    }
}

void UIController::ShowPage(UIPage* page) {
    if (!page || page->IsPageDisplayed()) return;
    page->PlayShowAnimation();
    page->EnableCanvas();
    // HidePage switched this off, so it has to come back on.
    page->GetGraphicRaycaster()->SetEnabled(true);
}

void UIController::HidePage(UIPage* page, SimpleCallback onPageClosed) {
    if (!page) return;
    // Nothing will close here, so the callback runs at once and a chain of calls goes on. The slot
    // is left alone.
    if (!page->IsPageDisplayed()) return onPageClosed();

    // Stored before the animation starts, so it is in place even if the page reports its end
    // within that very call.
    localPageClosedCallback = std::move(onPageClosed);
    page->GetGraphicRaycaster()->SetEnabled(false);
    page->PlayHideAnimation();
}

void UIController::ResetPages() {
    if (!uiController) return;
    for (const Ref<UIPage>& page : pages) {
        if (page && page->IsPageDisplayed()) page->Unload();
    }
}

void UIController::OnPageOpened(UIPage* page) {
    PageOpened(page, typeid(*page));
}

void UIController::OnPageClosed(UIPage* page) {
    // The canvas goes off first, so listeners and the callback run with it already disabled.
    page->DisableCanvas();
    PageClosed(page, typeid(*page));
    // The slot is emptied first, as the callback may hide another page with a callback of its own.
    std::exchange(localPageClosedCallback, {})();
}

void UIController::OnPopupWindowOpened(IPopupWindow* popupWindow) {
    // A popup is listed once however often it reports opening, so one close is enough to remove
    // it.
    if (std::find(popupWindows.begin(), popupWindows.end(), popupWindow) != popupWindows.end()) return;
    popupWindows.push_back(popupWindow);
    PopupOpened(popupWindow, true);
}

void UIController::OnPopupWindowClosed(IPopupWindow* popupWindow) {
    if (std::erase(popupWindows, popupWindow) > 0) PopupClosed(popupWindow, false);
}

Vector3 UIController::FixUIElementToWorld(const Transform& target, Vector3 offset) {
    const Transform& eye = mainCamera->GetTransform();
    Vector3 point = target.Position() + offset;
    // A point behind the camera would be mirrored, so it is brought to one unit in front of it.
    const float depth = glm::dot(eye.Forward(), point - (eye.Position() + eye.Forward()));
    // For a point 3 units behind the camera the depth is -3 - 1 = -4, and moving it 4 units
    // forward puts it 1 unit in front.
    if (depth < 0.0f) point -= eye.Forward() * depth;
    return {Vector2(mainCamera->WorldToScreenPoint(point)), 0.0f};
}

void UIController::OnDestroy() {
    currencyCloud.clear();
    Overlay::Clear();
}

UIPage* UIController::FindPage(std::type_index type) {
    // The match is on the exact type: a page is not found by its base class, which keeps the cast
    // in GetPage valid.
    const auto found = pagesLink.find(type);
    return found == pagesLink.end() ? nullptr : found->second.Get();
}

UIPage* UIController::RequirePage(std::type_index type) {
    UIPage* page = FindPage(type);
    if (!page) Log::Error("[UI Controller] Page {0} is not a page of this scene.", TypeName(type));
    return page;
}

}  // namespace Corvane
