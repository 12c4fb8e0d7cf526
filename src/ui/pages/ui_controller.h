#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/values/simple_callbacks.h"
#include "ui/pages/notch_save_area.h"
#include "ui/pages/ui_page.h"

class Camera;
class CanvasScaler;

namespace Corvane {

// The keeper of a scene's pages, on its main canvas. It holds one page of each type, and code anywhere shows, hides
// and finds them by that type: UIController::HidePage<UIStore>([] { UIController::ShowPage<UIMainMenu>(); }).
class UIController : public Component {
public:
    using PageCallback = Callback<UIPage*, std::type_index>;
    using PopupWindowCallback = Callback<IPopupWindow*, bool>;

    // The scene's currency cloud belongs to a higher layer, which hands in its two calls. Both may be empty.
    struct CurrencyCloudLink {
        SimpleCallback init;   // from InitPages, before any page's Init
        SimpleCallback clear;  // when the controller is destroyed
    };

    // Raised when a page's animation has ended, before any close callback.
    static inline Event<UIPage*, std::type_index> PageOpened;
    static inline Event<UIPage*, std::type_index> PageClosed;
    static inline Event<IPopupWindow*, bool> PopupOpened;
    static inline Event<IPopupWindow*, bool> PopupClosed;

    CurrencyCloudLink currencyCloud;
    NotchSaveArea notchSaveArea;

    // The scene's controller calls this first: it registers the pages and sets the overlay up. Needs a main camera.
    void Init();
    // And this once the other controllers are ready. Afterwards every page is initialised and hidden.
    void InitPages();

    // Does nothing while the page is displayed, which it still is while it closes.
    template <class T>
    static void ShowPage() {
        ShowPage(RequirePage(typeid(T)));
    }
    static void ShowPage(UIPage* page);

    // There is one slot for the close callback: hiding another page before this one has closed replaces it.
    template <class T>
    static void HidePage(SimpleCallback onPageClosed = {}) {
        HidePage(RequirePage(typeid(T)), std::move(onPageClosed));
    }

    // Null when the scene has no such page.
    template <class T>
    static T* GetPage() {
        return static_cast<T*>(FindPage(typeid(T)));
    }

    template <class T>
    static bool IsDisplayed() {
        const UIPage* page = FindPage(typeid(T));
        return page && page->IsPageDisplayed();
    }

    // Unloads every displayed page.
    static void ResetPages();

    // For the pages, at the end of their animations.
    static void OnPageOpened(UIPage* page);
    static void OnPageClosed(UIPage* page);

    static void OnPopupWindowOpened(IPopupWindow* popupWindow);
    static void OnPopupWindowClosed(IPopupWindow* popupWindow);
    static bool IsPopupOpened() { return !popupWindows.empty(); }

    // The screen point at which to put something that belongs over a place in the world.
    static Vector3 FixUIElementToWorld(const Transform& target, Vector3 offset);

    static bool IsTablet() { return isTablet; }  // wider than 9 by 16
    static Canvas* MainCanvas() { return mainCanvas; }
    static CanvasScaler* GetCanvasScaler() { return canvasScaler; }

    void OnDestroy() override;

private:
    static UIPage* FindPage(std::type_index type);
    // The same, with an error for a page that is missing.
    static UIPage* RequirePage(std::type_index type);
    static void RegisterPage(UIPage& page);
    static void HidePage(UIPage* page, SimpleCallback onPageClosed);

    static inline Ref<UIController> uiController;
    static inline std::vector<Ref<UIPage>> pages;  // in child order
    static inline std::unordered_map<std::type_index, Ref<UIPage>> pagesLink;
    static inline std::vector<IPopupWindow*> popupWindows;  // only ever compared
    static inline bool isTablet = false;
    static inline Ref<Canvas> mainCanvas;
    static inline Ref<CanvasScaler> canvasScaler;
    static inline Ref<Camera> mainCamera;
    static inline SimpleCallback localPageClosedCallback;
};

}  // namespace Corvane
