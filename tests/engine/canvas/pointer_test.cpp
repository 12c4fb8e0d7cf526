/*
 * Sends fingers, the mouse and the wheel at canvases and checks which control answers. Presses,
 * drags and taps run through the same event system that CanvasQueries must agree with: what it
 * reports as tappable or visible has to match what a player could reach. Clicks are counted in a
 * fixture member that the buttons' listeners raise, so tests reset it or reckon with the running
 * total.
 */
#include "canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/text/world_text.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"

class CanvasPointer : public CanvasFixture {
protected:
    // A view of 300 by 400 on content that is 1000 high and starts at the top.
    ScrollRect& MakeList() {
        // The image is fully clear, yet it gives the list a surface that drags and the wheel can
        // hit.
        auto& list = AddTo<ScrollRect>(Make<Image>(root, {0, 0, 300, 400}, Sprite(), kClear));
        AddTo<RectMask>(list);
        list.horizontal = false;
        list.content = MakeRect(list.GetTransform(), {});
        // Pinned by its top left corner, so an anchored y of 0 is the top and 1000 - 400 = 600 is
        // the bottom.
        list.content->Pin({0, 1}, {0, 0}, {300, 1000});
        return list;
    }

    int clicks = 0;
};

TEST_F(CanvasPointer, AClickNeedsThePressAndTheReleaseOnTheButton) {
    Button& button = MakeButton(root, {100, 100, 200, 100}, clicks);
    Make<Image>(button.GetTransform(), {0, 0, 50, 50});
    // The press lands on the child image and the release on the bare button. Both count as the
    // button, so this is one click.
    PressAt({110, 110});
    EXPECT_EQ(button.GetState(), Selectable::State::Pressed);
    EXPECT_EQ(EventSystem::SelectedObject(), &button.GetObject());
    MoveFinger({290, 190});
    LiftFinger();
    EXPECT_EQ(clicks, 1);

    // The button ends at x = 300, so this release falls outside and gives no click.
    DragFinger({200, 150}, {400, 150});
    LiftFinger();
    PressAt({200, 150});
    // Losing focus ends the press without a click, and the button must not stay pressed.
    FrameLoop::SetFocus(false);
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.GetState(), Selectable::State::Normal);
}

TEST_F(CanvasPointer, WhatStopsATapAlsoStopsTheQueries) {
    auto& page = Make<Canvas>(root, {0, 0, 540, 960});
    auto& raycaster = AddTo<GraphicRaycaster>(page);
    auto& group = AddTo<CanvasGroup>(page);
    auto& events = Object::Create("Events").AddComponent<EventSystem>();
    Button& button = MakeButton(page.GetTransform(), {100, 100, 200, 100}, clicks);
    auto& label = Make<Text>(button.GetTransform(), {0, 0, 200, 100}, "PLAY");
    // A later sibling of the page, so it lies above it. Although clear, it blocks taps while
    // enabled.
    auto& cover = Make<Image>(root, {0, 0, 540, 960}, Sprite(), kClear);
    cover.SetEnabled(false);

    const std::map<std::string, std::function<void(bool)>> switches{
        {"canvas", [&](bool open) { page.SetEnabled(open); }},
        {"raycaster", [&](bool open) { raycaster.SetEnabled(open); }},
        {"group", [&](bool open) { group.SetInteractable(open); }},
        {"events", [&](bool open) { events.SetEnabled(open); }},
        {"interactable", [&](bool open) { button.SetInteractable(open); }},
        {"button", [&](bool open) { button.SetEnabled(open); }},
        {"scale", [&](bool open) { page.GetTransform().SetLocalScale(open ? 1.0f : 0.0f); }},
        {"cover", [&](bool open) { cover.SetEnabled(!open); }}};
    // Each switch is opened again before the next one closes, so one cause is tested at a time.
    for (const auto& [name, setOpen] : switches) {
        SCOPED_TRACE(name);
        clicks = 0;
        setOpen(false);
        // The counter is not reset between the two taps. If this one got through, the total below
        // would be 2.
        TapAt({200, 150});
        EXPECT_FALSE(CanvasQueries::TapPoint(label.GetObject()));
        EXPECT_TRUE(CanvasQueries::Controls().empty());
        setOpen(true);
        EXPECT_TRUE(TapOn(label.GetObject()));
        EXPECT_EQ(clicks, 1);
    }
    EXPECT_EQ(CanvasQueries::Controls().at(0).label, "PLAY");
}

// A caption under a button, a badge on its corner and a picture on it are all the button; a lone caption is not.
TEST_F(CanvasPointer, WhatIsDrawnOnAControlIsTappedAsTheControl) {
    int dims = 0;
    MakeButton(root, {0, 0, 540, 960}, dims);  // a dimmer that closes what lies over it
    Button& button = MakeButton(root, {100, 300, 200, 200}, clicks);
    Make<Text>(button.GetTransform(), {0, -60, 200, 50}, "Characters");
    auto& badge = Make<Image>(button.GetTransform(), {170, 170, 60, 60});
    // The badge is no raycast target, yet a tap on it must reach the button and not the dimmer.
    badge.raycastTarget = false;
    Make<Text>(root, {350, 300, 150, 50}, "Note");

    // The points are on the caption below the button, on the part of the badge that sticks out
    // beyond (300, 500), and on the button itself.
    for (const Vector2 point : {Vector2(200, 265), Vector2(320, 520), Vector2(200, 400)}) {
        // The sums 465, 840 and 600 differ, so the trace tells the points apart.
        SCOPED_TRACE(point.x + point.y);
        clicks = dims = 0;
        TapAt(point);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(dims, 0);
    }
    TapAt({420, 325});
    EXPECT_EQ(dims, 1);

    // A button that is switched off still swallows the tap; it must not fall through to the
    // dimmer.
    button.SetInteractable(false);
    clicks = dims = 0;
    TapAt({200, 265});
    EXPECT_EQ(clicks + dims, 0);
}

TEST_F(CanvasPointer, ASortingOverrideLiftsAButtonOverACoverAndOutOfItsMask) {
    auto& mask = Make<RectMask>(root, {0, 0, 100, 100});
    Button& button = MakeButton(mask.GetTransform(), {50, 0, 200, 100}, clicks);
    // The button spans 50 to 250 across, but the mask cuts it off at 100.
    EXPECT_EQ(EventSystem::ObjectAt({150, 50}), nullptr);
    EXPECT_TRUE(TapOn(button.GetObject()));  // on the part that shows

    Make<Image>(root, {0, 0, 540, 960});
    auto& lifted = AddTo<Canvas>(button);
    // With its own sorting the button leaves the mask and rises above the cover, so the tap at x =
    // 150, cut off before, now counts.
    lifted.SetOverrideSorting(true);
    lifted.SetSortingOrder(5);
    TapAt({150, 50});
    Destroy(lifted);
    RunFrames();
    // Inside the mask again, but under the cover, so the total stays at the two earlier clicks.
    TapAt({75, 50});
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasPointer, FingersAreIndependentAndSurviveTheirTargets) {
    auto& slider = AddTo<Slider>(Make<Image>(root, {100, 500, 200, 50}));
    slider.fillRect = MakeRect(slider.GetTransform(), {});
    slider.fillRect->Stretch();
    slider.SetMaxValue(10);
    Button& button = MakeButton(root, {100, 100, 200, 100}, clicks);
    // The button destroys itself from its own click, so the event system must cope with a target
    // that vanishes while it is being handled.
    button.onClick.Add(&button, [&] { DestroyNow(button.GetObject()); });

    PressAt({150, 520}, 0);
    PressAt({200, 150}, 1);
    // Height does not matter once the slider is held. (152 - 100) / 200 of a maximum of 10 is 2.6,
    // and the fill is 52 wide.
    MoveFinger({152, 900}, 0);
    LiftFinger(1);
    EXPECT_NEAR(slider.Value(), 2.6f, 0.001f);
    EXPECT_TRUE(IsAt(*slider.fillRect, {100, 500, 52, 50}));
    EXPECT_EQ(clicks, 1);

    // The slider goes while finger 0 still holds it; the later move and release must simply find
    // no target.
    DestroyNow(slider.GetObject());
    MoveFinger({0, 0}, 0);
    LiftFinger(0);
}

TEST_F(CanvasPointer, AListTakesADragFromItsButtonsAndGlidesWhilePaused) {
    // Game time stands still, so the glide has to run on real time.
    Time::SetScale(0);
    ScrollRect& list = MakeList();
    Button& button = MakeButton(*list.content, {0, 0, 300, 1000}, clicks);
    // Four pixels are too few for a drag, so the button keeps the press and is clicked.
    DragFinger({100, 100}, {100, 104});
    LiftFinger();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.NormalizedPosition(kVertical), 1);

    // The list now takes the press away from the button. The 50 sideways are dropped because
    // horizontal is off.
    DragFinger({100, 100}, {150, 300});
    EXPECT_TRUE(IsNear(list.content->AnchoredPosition(), {0, 200}));
    EXPECT_EQ(button.GetState(), Selectable::State::Normal);
    LiftFinger();
    RunSeconds(3);
    EXPECT_EQ(clicks, 1);
    // The throw is strong enough to reach the end, where the content stops and the velocity
    // becomes exactly zero.
    EXPECT_NEAR(list.content->AnchoredPosition().y, 600, 0.1f);
    EXPECT_EQ(list.Velocity(), Vector2(0));
}

TEST_F(CanvasPointer, AListStretchesAtItsEndsButTheWheelStopsThere) {
    ScrollRect& list = MakeList();
    DragFinger({100, 300}, {100, 100});
    // Pulled 200 past the top, the content gives way by only part of that, and springs back after
    // the release.
    EXPECT_THAT(list.content->AnchoredPosition().y, testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    LiftFinger();
    RunSeconds(1.5f);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 0, 0.1f);

    Input::MovePointer(Pointer::kMouseId, {100, 100});
    // A turn this large would overshoot, but the wheel stops at the end without stretching.
    Input::TurnWheel({0, -20});
    RunFrames();
    EXPECT_NEAR(list.NormalizedPosition(kVertical), 0, 0.001f);
    EXPECT_TRUE(EventSystem::IsPointerOverInterface());
    list.SetNormalizedPosition(kVertical, 0.75f);
    // 1 is the top and 0 the bottom, so 0.75 is a quarter of the 600 that can scroll.
    EXPECT_NEAR(list.content->AnchoredPosition().y, 150, 0.1f);
}

TEST_F(CanvasPointer, ACanvasInTheWorldIsHitThroughTheCamera) {
    Object::Create("Camera").AddComponent<Camera>().GetTransform().SetPosition({0, 0, -10});
    auto& sign = Object::Create<RectTransform>("Sign").AddComponent<Canvas>(Canvas::RenderMode::World);
    AddTo<GraphicRaycaster>(sign);
    sign.GetTransform().SetLocalPose({1, 2, 0}, Euler(30, 20, 0), Vector3(0.01f));
    Button& button = MakeButton(sign.GetTransform(), {0, 0, 100, 100}, clicks);
    EXPECT_TRUE(TapOn(button.GetObject()));
    // At a scale of 0.01 the button is one world unit wide, and this point, one unit beside the
    // sign's position, misses it.
    TapAt(Camera::Main()->WorldToScreenPoint({2, 2, 0}));
    EXPECT_EQ(clicks, 1);

    // Behind the camera at z = -10, where a projected point must not count as a hit.
    sign.GetTransform().SetPosition({0, 0, -20});
    EXPECT_FALSE(TapOn(button.GetObject()));
}

TEST_F(CanvasPointer, OnlyTextsThatCanBeReadAreVisible) {
    Object::Create("Camera").AddComponent<Camera>().GetTransform().SetPosition({0, 0, -10});
    Object::Create<RectTransform>("Hit").AddComponent<WorldText>("in the world");
    const Rect area{0, 0, 300, 50};
    Make<Text>(root, area, "behind glass");
    // At an alpha of 0.6 the text below still counts as readable.
    Make<Image>(root, area, Sprite(), kBlack.WithAlpha(0.6f));
    Make<Text>(root, {0, 100, 300, 50}, "behind a panel");
    Make<Image>(root, {-50, 60, 400, 130}, Sprite("ui/panel"));
    Make<Text>(root, {600, 0, 300, 50}, "off the screen");
    // The text starts 60 above the bottom of a mask only 50 high, so nothing of it shows.
    Make<Text>(Make<RectMask>(root, {0, 300, 300, 50}).GetTransform(), {0, 60, 300, 50}, "masked");
    AddTo<CanvasGroup>(Make<Text>(root, area, "faded")).SetAlpha(0);

    std::vector<std::string> texts;
    for (const auto& visible : CanvasQueries::VisibleTexts()) texts.push_back(visible.text);
    EXPECT_THAT(texts, testing::ElementsAre("in the world", "behind glass"));
}
