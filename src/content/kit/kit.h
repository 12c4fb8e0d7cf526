#pragma once

// The pieces that every screen is built from. Each function makes an object under a parent and returns the component
// that a page would link; later children are drawn over earlier ones.
//
//     Image& panel = kit::Panel(page, at::Sized(840, 900));
//     kit::Ribbon(panel, "PAUSE", kit::Tone::Blue, at::Top(0, 0, 620, 140));
//     pause.resumeButton = kit::Button(panel, "RESUME", kit::Tone::Green, at::Bottom(0, 150, 560, 180));

#include <string>
#include <string_view>

#include "content/kit/place.h"
#include "content/kit/theme.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/text/text.h"

namespace kit {

// Whatever names an object can be a parent.
struct Parent {
    Parent(Transform* target) : transform(target) {}
    Parent(const Component& component) : transform(&component.GetTransform()) {}
    Parent(const Object& object) : transform(&object.GetTransform()) {}

    Transform* transform;
};

// Gives a piece the name by which scripts tap it, and passes it on.
template <class Piece>
Piece& Named(std::string name, Piece& piece) {
    piece.GetObject().SetName(std::move(name));
    return piece;
}

// Deactivates a piece, and passes it on.
template <class Piece>
Piece& Hidden(Piece& piece) {
    piece.SetActive(false);
    return piece;
}

// ---- Frames

// An empty rectangle to hold other pieces.
RectTransform& Box(Parent parent, std::string name, const Place& place = at::Fill());
void Move(const Component& piece, const Place& place);

// A canvas that covers the screen, takes input, and is at least 1080 x 1920 units at any aspect ratio.
Canvas& ScreenCanvas(Parent parent, std::string name, int sortingOrder = 0);
// A full-size canvas inside another, with its own switches for drawing and for input: the root of a page.
Canvas& PageCanvas(Parent parent, std::string name);

HorizontalLayoutGroup& Row(Parent parent, float spacing, const Place& place);
VerticalLayoutGroup& Column(Parent parent, float spacing, const Place& place);
GridLayoutGroup& Grid(Parent parent, int columns, Vector2 cellSize, float spacing, const Place& place);

// A masked list whose `content` lays its children out and grows with them.
ScrollRect& ScrollRow(Parent parent, float spacing, const Place& place);
ScrollRect& ScrollColumn(Parent parent, float spacing, const Place& place);
ScrollRect& ScrollGrid(Parent parent, int columns, Vector2 cellSize, float spacing, const Place& place);

// ---- Pictures. Only backdrops, panels and the banners of titles stop the pointer, besides what is drawn on a control.

// Stretched or nine-sliced over its place.
Image& Picture(Parent parent, std::string_view sprite, const Place& place, Color color = kWhite);
// Undistorted. The sprite may be "" for one that the game sets.
Image& Icon(Parent parent, std::string_view sprite, const Place& place);
// Plain colour over the whole parent.
Image& Backdrop(Parent parent, Color color = kShade);

// Outlined in ink, from the largest corner radius to the smallest.
Image& Panel(Parent parent, const Place& place, Color color = kPanel);
Image& Card(Parent parent, const Place& place, Color color = kLightPanel);
Image& Chip(Parent parent, const Place& place, Color color = kInk);
// The square behind a gear piece or a reward, coloured by rarity.
Image& Tile(Parent parent, Tone tone, const Place& place);
// Slowly turning rays behind a prize.
Image& Rays(Parent parent, const Place& place, Color color = kWhite.WithAlpha(0.25f));
// The red "!" on the parent's top right corner.
Image& Badge(Parent parent);

// ---- Text. It shrinks to fit its place, and shows icons inline: "<sprite name=icons/coin> 250".

// With an ink outline.
Text& Label(Parent parent, std::string_view text, float size, const Place& place, Color color = kWhite);
// Without an outline: ink on cream, or muted on a panel.
Text& PlainLabel(Parent parent, std::string_view text, float size, const Place& place, Color color = kInk);
// The same, wrapped over several lines.
Text& Paragraph(Parent parent, std::string_view text, float size, const Place& place, Color color = kInk);
struct RibbonParts {
    RectTransform& banner;  // the whole of it, tails and all
    Text& title;
};

// Whether a tap on a banner stops there, as on the panel that it is part of, or goes on to what lies under it.
enum class RibbonTaps { Stop, PassOn };

// A title on a banner. Its tails reach 0.6 of its height beyond either side.
RibbonParts Ribbon(Parent parent, std::string_view title, Tone tone, const Place& place,
                   RibbonTaps taps = RibbonTaps::Stop);

struct CounterParts {
    Image& frame;
    Image& icon;
    Text& value;
};

// An amount in a pill with its icon on the left edge, about 250 x 76.
CounterParts Counter(Parent parent, std::string_view sprite, const Place& place);

// ---- Buttons

struct ButtonParts {
    Image& face;
    RectTransform& content;  // the face less its lip: put further pieces here
    Text& label;
};

// The look of a button without its behaviour, for the game's own button components.
ButtonParts ButtonFace(Parent parent, std::string_view text, Tone tone, const Place& place);
// A button that sinks when pressed and turns grey when it is not interactable. It is named after its text.
::Button& Button(Parent parent, std::string_view text, Tone tone, const Place& place);
::Button& IconButton(Parent parent, std::string name, std::string_view sprite, Tone tone, const Place& place);
// Puts an icon over the whole content of anything that was made on a ButtonFace.
Image& ButtonIcon(const Component& button, std::string_view sprite);
// The red cross, named "Close".
::Button& CloseButton(Parent parent, const Place& place = at::TopRight(22.0f, 22.0f, 108.0f, 108.0f));
// A bare text that can be tapped, for the lesser choice.
::Button& TextButton(Parent parent, std::string_view text, const Place& place);
// Makes any picture a button that darkens when pressed.
::Button& MakeTappable(Graphic& graphic);

// Drains the colour of anything that was made on a ButtonFace, or gives it back.
void ShowAvailable(const Component& button, bool isAvailable);

// The parts of something made by Button or IconButton.
ButtonParts PartsOf(const Component& button);

// ---- Bars

struct BarParts {
    Image& frame;
    Image& fill;  // filled from left to right
    Text& label;
};

// The dark groove of a bar. The returned rectangle is where its fill goes.
RectTransform& Groove(Parent parent, const Place& place);
// The empty label over a groove's fill, for a bar of that height.
Text& BarLabel(Parent groove, float barHeight);
BarParts Bar(Parent parent, Tone tone, const Place& place);
::Slider& Slider(Parent parent, Tone tone, const Place& place);

// ---- Taller screens

// The height that the pages are laid out for, in units.
inline constexpr float kLayoutHeight = 1920.0f;

// A screen narrower than 9 by 16 gets a canvas 1080 units wide and taller than 1920: this many units taller.
float ExtraScreenHeight();

// What a piece laid out for 1920 units is scaled by to take its share of the room that a taller screen adds:
// 1 + share x the extra height / 1920.
float TallScreenFactor(float share = 1.0f);

// A page laid out for 1920 units takes the room that a taller screen adds by spreading its pieces. Each of these
// scales what the piece was given by the tall-screen factor of its share, also after the window has been resized.
// Spreading moves it away from its anchor,
// which is its parent's middle, top or bottom; stretching makes it taller; both together scale the margins of a piece
// that fills its parent.
void SpreadOnTallScreens(const Component& piece, float share = 1.0f);
void StretchOnTallScreens(const Component& piece, float share = 1.0f);
void SpreadAndStretchOnTallScreens(const Component& piece, float share = 1.0f);

// ---- Screen edges

// How far a piece that stands out over a corner keeps from the edges of the screen, in units of the 1080 x 1920
// layout: a close button, and a badge on a button, which may itself stand near an edge.
inline constexpr float kScreenMargin = 48.0f;
inline constexpr float kBadgeMargin = 14.0f;

// Moves the piece in from an edge that it would come closer to than the margin, at every shape of screen.
void KeepInsideScreen(const Component& piece, float margin = kScreenMargin);

// ---- Dialogs

struct DialogParts {
    RectTransform& root;  // covers the parent
    Image& backdrop;
    Image& panel;
    Text& title;
};

// A panel with a ribbon across its top edge, in the middle of a shaded screen. Content starts 110 units down.
DialogParts Dialog(Parent parent, std::string_view title, Tone tone, Vector2 size);

}  // namespace kit
