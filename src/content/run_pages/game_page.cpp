#include "content/abilities/abilities.h"
#include "content/controls/control_widgets.h"
#include "content/economy/economy_widgets.h"
#include "content/run_pages/page_parts.h"
#include "engine/canvas/rect_mask.h"
#include "platform/audio/music_source.h"
#include "run/pages/ui_game.h"
#include "run/pages/ui_room_indicator.h"

using namespace Corvane;
using kit::Tone;

namespace run_pages {
namespace {

constexpr float kMarkerSize = 76.0f;
constexpr float kTopLine = 92.0f;  // the middle of the counter, the markers and the pause button
// The line of markers stands in the middle of the room between the counter, whose right edge is 310 from the left,
// and the pause button, whose left edge is 154 from the right; it holds seven markers with a margin on either side.
constexpr float kRowMiddle = 78.0f;  // right of the page's middle
constexpr float kRowWidth = 560.0f;

Object& BuildRoomMarker(Transform* parent) {
    Image& marker = kit::Picture(parent, "ui/circle", at::Sized(kMarkerSize, kMarkerSize), kit::kPanel);
    kit::Icon(marker, "icons/skull", at::Fill(16.0f)).SetAlpha(0.6f);
    Image& reached = kit::Picture(marker, "ui/circle", at::Fill(), kit::kGreen);
    kit::Icon(reached, "icons/star", at::Fill(12.0f, 10.0f, 12.0f, 14.0f));
    marker.GetObject().AddComponent<Brakkan::UIRoomIndicator>().roomCompleteIndicator = reached.GetObject();
    return marker.GetObject();
}

// The markers stand in one line between the counter and the pause button, the second holder's after the first's, and
// the line holds the longest level's.
void AddRoomMarkers(UIGame& page, kit::Parent parent) {
    RectTransform& view = kit::Box(parent, "Rooms", at::Top(kRowMiddle, kTopLine, kRowWidth, kMarkerSize));
    HorizontalLayoutGroup& strip = kit::Row(view, 0.0f, at::Fill());
    strip.controlChildWidth = true;
    page.roomsHolder = RectOf(kit::Row(strip, 0.0f, at::Sized(0.0f, kMarkerSize)));
    page.roomsHolder1 = RectOf(kit::Row(strip, 0.0f, at::Sized(0.0f, kMarkerSize)));
    page.roomIndicatorUIPrefab = ObjectTemplate("Room Marker", &BuildRoomMarker);

    page.scrollRect = view.GetObject().AddComponent<ScrollRect>();
    page.scrollRect->content = RectOf(strip);
    page.scrollRect->vertical = false;
}

// The world's picture in a frame, with the hero standing in it.
Image& AddPostcard(kit::Parent parent, const Place& place) {
    Image& frame = kit::Chip(parent, place, kit::kCream);
    RectTransform& window = kit::Box(frame, "Window", at::Fill(18.0f));
    window.GetObject().AddComponent<RectMask>();
    const float width = window.Size().x;
    Image& picture = kit::Picture(window, "", at::Center(0.0f, -30.0f, width, width * 16.0f / 9.0f));
    kit::Icon(window, "portraits/scout", at::Bottom(0.0f, 160.0f, 300.0f, 300.0f));
    return picture;
}

void AddPauseMenu(UIGame& page) {
    const kit::DialogParts dialog = kit::Dialog(page, "PAUSE", Tone::Blue, {840.0f, 1010.0f});
    page.pausePanelObject = kit::Hidden(kit::Named("Pause Menu", dialog.root)).GetObject();
    page.pausePanelCanvasGroup = GroupOf(dialog.root);
    page.PausePanelBg = AddPostcard(dialog.panel, at::Top(0.0f, 325.0f, 720.0f, 420.0f));

    page.pauseResumeButton =
        IconAndTextButton(dialog.panel, "icons/play", "RESUME", Tone::Green, at::Bottom(0.0f, 335.0f, 620.0f, 180.0f));
    page.pauseExitButton =
        IconAndTextButton(dialog.panel, "icons/home", "EXIT", Tone::Red, at::Bottom(0.0f, 135.0f, 400.0f, 132.0f));

    auto& resumeKey = AddGamepadBadge(*page.pauseResumeButton, GamepadButtonType::A, UIGamepadButtonTag::Pause);
    resumeKey.buttonsToDisable = UIGamepadButtonTag::Pause;
    resumeKey.buttonsToEnable = UIGamepadButtonTag::Game;
    AddGamepadBadge(*page.pauseExitButton, GamepadButtonType::X, UIGamepadButtonTag::Pause);
}

}  // namespace

UIGame& BuildGamePage(UIController& ui) {
    const auto [page, background, safeArea] = widgets::Page<UIGame>(ui, "Game Page");
    page.safeAreaRectTransform = safeArea;
    page.floatingTextHolder = kit::Box(background, "Floating Texts");
    page.joystick = BuildJoystick(background);
    page.attackButton = BuildAttackButton(safeArea);

    const kit::CounterParts coins = kit::Counter(safeArea, "icons/coin", at::TopLeft(185.0f, kTopLine, 250.0f, 76.0f));
    page.coinsText = coins.value;
    page.EnergyPanel =
        BuildEnergyCounter(safeArea, at::TopLeft(155.0f, kTopLine + 104.0f, 190.0f, 76.0f), false).GetObject();
    AddRoomMarkers(page, safeArea);

    page.pauseButton =
        kit::IconButton(safeArea, "Pause", "icons/pause", Tone::Navy, at::TopRight(96.0f, kTopLine, 116.0f, 116.0f));
    UIGamepadButton& pauseKey = AddGamepadBadge(*page.pauseButton, GamepadButtonType::Start, UIGamepadButtonTag::Game);
    pauseKey.buttonsToDisable = UIGamepadButtonTag::Game;
    pauseKey.buttonsToEnable = UIGamepadButtonTag::Pause;
    BuildInGameAbility(page);
    AddPauseMenu(page);

    page.fadeImage = kit::Hidden(kit::Backdrop(page, kit::kInk));
    page.BgGame = page.GetObject().AddComponent<MusicSource>();
    return page;
}

}  // namespace run_pages
