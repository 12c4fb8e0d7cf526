/*
 * Makes the containers of the kit: boxes, canvases, layout groups, scrolling lists and dialogs.
 * They rest on Box, which creates an object under a parent and hands its Place to Move. A
 * scrolling list takes two steps: ScrollView makes the masked window, then WithContent hooks a
 * Row, Column or Grid into it as the content. ScreenCanvas is a PageCanvas with a scaler, which
 * WholeReferenceFit adjusts to the shape of the screen.
 */
#include "content/kit/kit.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/rect_mask.h"
#include "engine/scene/screen.h"

namespace kit {
namespace {

constexpr float kListPadding = 20.0f;

// Matches whichever side of the screen is the tighter, also after the window has been resized.
class WholeReferenceFit : public Component {
public:
    static constexpr int kCreationOrder = Canvas::kCreationOrder + 1;

    explicit WholeReferenceFit(CanvasScaler& fitted) : scaler(fitted) {}

    // Fits at once, so that the canvas does not wait for its first frame.
    void OnCreate() override { OnFrame(); }

    void OnFrame() override {
        // The exchange stores the new aspect and returns the old one, so the rest runs on a change
        // alone. The 0 it starts with differs from any real aspect, so the first call goes
        // through.
        if (std::exchange(aspect, Screen::Aspect()) == Screen::Aspect()) return;
        const Vector2 reference = scaler->ReferenceResolution();
        // A value of 1 matches the height and 0 the width. With a reference of 1080 x 1920, or
        // 0.5625, a 3:4 screen at 0.75 takes the height and a 9:20 one at 0.45 the width.
        scaler->SetMatchWidthOrHeight(aspect > reference.x / reference.y ? 1.0f : 0.0f);
    }

private:
    Ref<CanvasScaler> scaler;
    float aspect = 0.0f;
};

template <class Group>
Group& Line(Parent parent, std::string name, float spacing, const Place& place) {
    auto& group = Box(parent, std::move(name), place).GetObject().AddComponent<Group>();
    group.spacing = spacing;
    group.childAlignment = Alignment::Center;
    return group;
}

ScrollRect& ScrollView(Parent parent, Axis axis, const Place& place) {
    Object& view = Box(parent, "Scroll View", place).GetObject();
    view.AddComponent<Image>(Sprite(), kClear);  // catches a drag that starts between the items
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    // One of the two axes is switched on; WithContent reads horizontal to tell which edge the
    // content hangs from.
    scroll.horizontal = axis == kHorizontal;
    scroll.vertical = axis == kVertical;
    return scroll;
}

// The content hangs from the view's left or top edge, and is as long as its children need.
ScrollRect& WithContent(ScrollRect& scroll, LayoutGroup& group) {
    RectTransform& content = RectOf(group);
    // These replace the anchors of the at::Fill() that the callers give the group.
    content.SetAnchors(scroll.horizontal ? Vector2(0.0f, 0.0f) : Vector2(0.0f, 1.0f),
                       scroll.horizontal ? Vector2(0.0f, 1.0f) : Vector2(1.0f, 1.0f));
    // With the pivot on that same edge, a growing list extends away from it and its start stays
    // put.
    content.SetPivot(scroll.horizontal ? Vector2(0.0f, 0.5f) : Vector2(0.5f, 1.0f));
    content.GetObject().AddComponent<SizeFitter>(scroll.horizontal ? SizeFitter::Fit::Width : SizeFitter::Fit::Height);
    group.padding = Padding::All(kListPadding);
    scroll.content = content;
    return scroll;
}

}  // namespace

RectTransform& Box(Parent parent, std::string name, const Place& place) {
    RectTransform& box = RectOf(Object::Create<RectTransform>(std::move(name), parent.transform));
    Move(box, place);
    return box;
}

// The pivot stays as it was.
void Move(const Component& piece, const Place& place) {
    RectTransform& rect = RectOf(piece);
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetAnchoredPosition(place.position);
    rect.SetSizeDelta(place.size);
}

Canvas& ScreenCanvas(Parent parent, std::string name, int sortingOrder) {
    Canvas& canvas = PageCanvas(parent, std::move(name));
    canvas.SetSortingOrder(sortingOrder);
    // The scaler is added first, as the argument, because the fit needs one to hold.
    canvas.GetObject().AddComponent<WholeReferenceFit>(canvas.GetObject().AddComponent<CanvasScaler>());
    return canvas;
}

Canvas& PageCanvas(Parent parent, std::string name) {
    Object& object = Box(parent, std::move(name)).GetObject();
    auto& canvas = object.AddComponent<Canvas>();
    object.AddComponent<GraphicRaycaster>();
    return canvas;
}

HorizontalLayoutGroup& Row(Parent parent, float spacing, const Place& place) {
    return Line<HorizontalLayoutGroup>(parent, "Row", spacing, place);
}

VerticalLayoutGroup& Column(Parent parent, float spacing, const Place& place) {
    return Line<VerticalLayoutGroup>(parent, "Column", spacing, place);
}

GridLayoutGroup& Grid(Parent parent, int columns, Vector2 cellSize, float spacing, const Place& place) {
    auto& grid = Box(parent, "Grid", place).GetObject().AddComponent<GridLayoutGroup>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = Vector2(spacing);
    grid.childAlignment = Alignment::Top;
    return grid;
}

ScrollRect& ScrollRow(Parent parent, float spacing, const Place& place) {
    ScrollRect& scroll = ScrollView(parent, kHorizontal, place);
    return WithContent(scroll, Row(scroll, spacing, at::Fill()));
}

ScrollRect& ScrollColumn(Parent parent, float spacing, const Place& place) {
    ScrollRect& scroll = ScrollView(parent, kVertical, place);
    return WithContent(scroll, Column(scroll, spacing, at::Fill()));
}

ScrollRect& ScrollGrid(Parent parent, int columns, Vector2 cellSize, float spacing, const Place& place) {
    ScrollRect& scroll = ScrollView(parent, kVertical, place);
    return WithContent(scroll, Grid(scroll, columns, cellSize, spacing, at::Fill()));
}

// The backdrop is made before the panel and so lies under it. The ribbon is 330 units narrower
// than the panel, up to 580: a panel of 850 gets 520, while one of 970 would come to 640 and gets
// 580.
DialogParts Dialog(Parent parent, std::string_view title, Tone tone, Vector2 size) {
    RectTransform& root = Box(parent, "Dialog");
    Image& backdrop = Backdrop(root);
    Image& panel = Panel(root, at::Sized(size.x, size.y), kDialogPanel);
    // Its tails end short of the close button on a wide panel, which keeps clear of the edge of the screen.
    const RibbonParts heading =
        Ribbon(panel, title, tone, at::Top(0.0f, 0.0f, std::min(size.x - 330.0f, 580.0f), 136.0f));
    return {root, backdrop, panel, heading.title};
}

}  // namespace kit
