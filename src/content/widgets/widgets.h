#pragma once

// The game's own interface components in their finished look, made from the kit.
//
//     UIController& ui = widgets::MainCanvas();
//     const auto [store, background, safeArea] = widgets::Page<UIStore>(ui, "Store");
//     kit::Backdrop(background);
//     store.toast = widgets::Toast(safeArea);
//     widgets::HintLayer(ui);

#include "content/kit/kit.h"
#include "ui/buttons/button_explorer.h"
#include "ui/notices/lockbar_notify.h"
#include "ui/pages/ui_controller.h"
#include "ui/widgets/sliced_filled_image.h"

class TutorialManager;

namespace widgets {

// Canvases that must lie above the pages. The overlay is at 999 and the loading screen at 1000.
inline constexpr int kHintOrder = 800;
inline constexpr int kToastOrder = 900;
inline constexpr int kTransitionOrder = 990;
inline constexpr int kSystemMessageOrder = 1100;

// ---- A scene's interface

// The main canvas with its overlay. The scene's controller still calls Init and InitPages.
Corvane::UIController& MainCanvas();

// A full-size canvas that is drawn, and takes input, above everything of a lower order wherever it is in the hierarchy.
Canvas& TopCanvas(kit::Parent parent, std::string name, int sortingOrder);

struct PageFrame {
    Object& root;
    RectTransform& background;  // the whole screen, behind the rest
    RectTransform& safeArea;    // kept clear of notches and the banner
};

template <class T>
struct PageParts {
    T& page;
    RectTransform& background;
    RectTransform& safeArea;
};

PageFrame PageRoot(Corvane::UIController& ui, std::string name);

// A page root with its UIPage. Later pages are drawn over earlier ones.
template <class T>
PageParts<T> Page(Corvane::UIController& ui, std::string name) {
    const PageFrame frame = PageRoot(ui, std::move(name));
    return {frame.root.AddComponent<T>(), frame.background, frame.safeArea};
}

// The shade, the hand and the speech of the one-time hints, with the steps of data/hints. One for each scene.
TutorialManager& HintLayer(Corvane::UIController& ui);

// ---- Pieces

// Turns grey when its state is off. It is named after its text, and kit::PartsOf gives its parts.
ButtonExplorer& ExplorerButton(kit::Parent parent, std::string_view text, kit::Tone tone, const Place& place);
// The same with an icon in place of the text.
ButtonExplorer& ExplorerIconButton(kit::Parent parent, std::string name, std::string_view sprite, kit::Tone tone,
                                   const Place& place);
// Gives such a button a hidden badge for SetNoti, and passes it on.
ButtonExplorer& WithBadge(ButtonExplorer& button);

// Starts hidden, lets the pointer through, and is drawn above all pages. Its icon mode shows a lock and a level.
LockbarNotify& Toast(kit::Parent parent, const Place& place = at::Center(0.0f, 120.0f, 860.0f, 112.0f));

struct SlicedBarParts {
    Image& frame;
    Corvane::SlicedFilledImage& fill;
    Text& label;
};

// Like kit::Bar, with a fill whose end stays round.
SlicedBarParts SlicedBar(kit::Parent parent, kit::Tone tone, const Place& place);

// Registers the template "System Message", which the start-up settings name.
void RegisterSystemMessage();
// Registers the template that Halvek::Transition makes itself from.
void RegisterTransitionCover();

}  // namespace widgets
