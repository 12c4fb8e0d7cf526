/*
 * Builds one widget at a time on the main canvas, lets simulated time pass and checks the
 * resulting geometry, objects and callback counts. Prefabs are replaced by ObjectTemplate
 * functions that create a bare object under the parent they are given, so no asset of a cell,
 * spark or panel is needed. Where a widget works over time, the run is chosen to end on a known
 * side of its callbacks.
 */
#include "ui/panels/example_panels.h"
#include "ui/ui_helper.h"
#include "ui/ui_scene.h"
#include "ui/widgets/aspect_adapters.h"
#include "ui/widgets/container_base.h"
#include "ui/widgets/screen_fades.h"
#include "ui/widgets/sparks_ui_animation.h"
#include "ui/widgets/ui_animations.h"

using namespace Corvane;

namespace {

using Widgets = UIScene;

// Where the cells of a mesh begin and end along an axis, from the rectangle's lower left corner.
std::vector<int> Cuts(Graphic& graphic, Axis axis) {
    // Neighbouring cells share their edges, so the same coordinate turns up many times. Sorting
    // has to come first, because std::unique removes only equal neighbours. A full image of 200
    // with borders of 20 leaves 0, 20, 180 and 200.
    std::vector<int> cuts;
    for (const CanvasVertex& vertex : graphic.GetMesh().Vertices()) {
        cuts.push_back(RoundToInt((vertex.position - RectOf(graphic).GetRect().Min())[axis]));
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

TEST_F(Widgets, ASlicedImageFillsEachWay) {
    using enum SlicedFilledImage::FillDirection;
    struct Case {
        SlicedFilledImage::FillDirection direction;
        float fill;
        bool preserveBorder;
        std::vector<int> cuts;
    };
    // Half of 200 ends at 100. Without preserveBorder the image is simply cut there, but with it
    // the far border keeps its 20 and starts at 80. Left and Down count from the far edge, so Left
    // covers 200 down to 100. Up at 0.95 ends at 190, in the middle of the last border. Down at
    // 0.15 has only 30 to fill, too little for two borders of 20. An amount of 1.5 acts as 1, and
    // 0.0005 draws nothing.
    const std::vector<Case> cases{
        {Right, 0.5f, false, {0, 20, 100}},      {Right, 0.5f, true, {0, 20, 80, 100}},
        {Left, 0.5f, false, {100, 180, 200}},    {Left, 0.5f, true, {100, 120, 180, 200}},
        {Up, 0.95f, false, {0, 20, 180, 190}},   {Down, 0.15f, true, {170, 180, 200}},
        {Right, 1.5f, false, {0, 20, 180, 200}}, {Right, 0.0005f, false, {}},
    };
    // This sprite has a border of 20 all round.
    auto& image =
        kit::Box(*ui, "Fill", at::Sized(200, 200)).GetObject().AddComponent<SlicedFilledImage>(Sprite("ui/chip"));
    // One image serves all cases, so each sets all three properties and inherits nothing from the
    // one before.
    for (const Case& test : cases) {
        image.SetFillDirection(test.direction);
        image.SetFillAmount(test.fill);
        image.SetPreserveBorder(test.preserveBorder);
        EXPECT_EQ(Cuts(image, test.direction == Up || test.direction == Down ? kVertical : kHorizontal), test.cuts);
    }

    image.alphaHitTestMinimumThreshold = 0.5f;
    // The last case left the direction at Right, so the left half is filled. Points are measured
    // from the centre, which puts the end of the fill at x = 0.
    image.SetFillAmount(0.5f);
    EXPECT_TRUE(image.IsHitAt({-50.0f, 0.0f}));
    EXPECT_FALSE(image.IsHitAt({50.0f, 0.0f})) << "beyond the fill";
    EXPECT_FALSE(image.IsHitAt({-99.0f, -99.0f})) << "outside the round corner";
}

TEST_F(Widgets, APopOvershootsAndAnInterruptedOneNeverCallsBack) {
    const RectTransform& box = kit::Box(*ui, "Box");
    UIScaleAnimation pop(box);
    int shown = 0;
    int hidden = 0;
    pop.Show(1.2f, 1.0f, 0.0f, false, Counting(shown));
    EXPECT_EQ(box.LocalScale().x, 0.0f);
    // At 0.64 of the one second the scale is at its peak of 1.2, before it settles.
    RunSeconds(0.64f);
    EXPECT_NEAR(box.LocalScale().x, 1.2f, 0.01f);

    pop.Hide(1.2f, 0.5f, 0.0f, false, Counting(hidden));
    // Outlasts both the hide of 0.5 s and the 0.36 s the show had left, so a late callback of the
    // show would be noticed.
    RunSeconds(1.0f);
    EXPECT_EQ(box.LocalScale().x, 0.0f);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
}

class NumberList : public ContainerBase<int> {
public:
    std::vector<int> numbers;

    // Generate takes its data from here, so a test changes numbers first and then generates again.
    std::vector<int> GetData() override { return numbers; }
};

TEST_F(Widgets, AContainerKeepsItsSpareCells) {
    auto& list = kit::Box(*ui, "List").GetObject().AddComponent<NumberList>();
    list.parent = list.GetTransform();
    list.itemPrefab = ObjectTemplate("Cell", [](Transform* parent) -> Object& {
        return Object::Create("Cell", parent).AddComponent<ItemBase<int>>().GetObject();
    });
    // The second round needs three cells fewer. They stay in Items but are inactive, so the search
    // through the children finds only 5.
    for (const std::size_t count : {8U, 5U}) {
        list.numbers.resize(count);
        list.Generate();
    }
    EXPECT_EQ(list.Items().size(), 8U);
    EXPECT_EQ(list.GetObject().GetComponentsInChildren<ItemBase<int>>().size(), 5U);
    // The last of the eight cells has index 7, and an index past the end gives null.
    EXPECT_EQ(list.GetItem(8), nullptr);
}

TEST_F(Widgets, ARectangleTakesTheFirstPlacingThatFitsTheScreen) {
    const RectTransform& box = kit::Box(*ui, "Box");
    auto& adapter = box.GetObject().AddComponent<GameSystem::Common::UI::AutoRectTransform>();
    // The ratio is width to height. A square screen gives 1.0, which both ranges accept, the first
    // one at its very end, so the order decides. At 500 by 1000 the ratio is 0.5 and only the
    // second fits.
    adapter.customs = {{.aspectRatioRange = {0.7f, 1.0f}, .sizeDelta = {1, 1}},
                       {.aspectRatioRange = {0.0f, 2.0f}, .sizeDelta = {2, 2}}};
    for (const auto& [width, expected] : {std::pair(1000, 1.0f), std::pair(500, 2.0f)}) {
        Screen::SetSize(width, 1000);
        RunSeconds(1.1f);
        EXPECT_EQ(box.SizeDelta().x, expected);
    }
}

TEST_F(Widgets, TheScrollPositionOfAnItemCentresIt) {
    ScrollRect& list = kit::ScrollColumn(*ui, 0.0f, at::Sized(400, 400));
    for (int item = 0; item < 10; ++item) kit::Box(*list.content, "Item", at::Sized(200, 200));
    // The layout places the items during a frame, and until then their positions can't be used for
    // the scroll position.
    RunFrames();
    // An item from the middle is needed, as the first one can't reach the centre: its own centre
    // lies 100 below the top of the content, and half the view is 200.
    const RectTransform& item = RectOf(list.content->Child(6));
    list.SetNormalizedPosition(kVertical,
                               GameSystem::Common::Utilities::UIHelper::GetVerticalNormalizedPositionAt(list, item));
    EXPECT_NEAR(item.BoundsIn(list.GetTransform()).Center().y, 0.0f, 0.1f);
}

TEST_F(Widgets, SparksComeAndGo) {
    auto& sparks = kit::Box(*ui, "Sparks").GetObject().AddComponent<SparksUIAnimation>();
    sparks.sparkPrefab =
        ObjectTemplate("Spark", [](Transform* parent) -> Object& { return kit::Box(parent, "Spark").GetObject(); });
    RectTransform& place = kit::Box(sparks, "Place");
    sparks.sparkPositions = {place};
    sparks.StartAnimation();
    ASSERT_TRUE(RunUntil([&] { return place.ChildCount() == 1; }, 1.0f));
    sparks.StopAnimation();
    // Stopping lets the sparks already there run out, so the place is empty and switched off only
    // after a while.
    RunSeconds(2.0f);
    EXPECT_EQ(place.ChildCount(), 0);
    EXPECT_FALSE(place.GetObject().IsActiveSelf());
}

TEST_F(Widgets, TheLoadingPageCallsBackWhenCoveredAndWhenClear) {
    auto& page = ui->GetObject().AddComponent<LoadingPage>();
    page.group = kit::Box(*ui, "Cover").GetObject();
    page._canvasGroup = page.group->AddComponent<CanvasGroup>();
    int calls = 0;
    // Both callbacks share a counter, so the checks below tell them apart by time: one has run
    // after 2 s and the other by 2.5 s.
    page.RunLoading(Counting(calls), Counting(calls));
    RunSeconds(2.0f);
    EXPECT_EQ(calls, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(page.group->IsActiveSelf());
}

class OtherPanel : public Panel {};

template <class P>
void RegisterPanel() {
    // The stack finds a panel by a path in which the type's name is both folder and file, as in
    // Prefabs/UI/Panels/OtherPanel/OtherPanel.
    ObjectTemplate::Register(fmt::format("Prefabs/UI/Panels/{0}/{0}", TypeName<P>()), [](Transform* parent) -> Object& {
        return Object::Create("Panel", parent).AddComponent<P>().GetObject();
    });
}

TEST_F(Widgets, ThePanelStackPausesDuplicatesAndGoesBack) {
    using namespace Halvek::Common::UI::Example;
    using enum PanelStack::ShowType;
    const LogCapture log;
    ExampleUIPanels& stack = ExampleUIPanels::Instance();
    // Runs frames first so that pending changes take effect. Paused panels are inactive and don't
    // count.
    const auto shownCount = [&] {
        RunFrames();
        return stack.GetObject().GetComponentsInChildren<Panel>().size();
    };
    // Has to come before the panels are registered, since it checks the message about a prefab
    // that can't be found.
    stack.ShowWithoutData();
    EXPECT_TRUE(log.Has("Can't find prefab at path Resources/Prefabs/UI/Panels/ExamplePanel/ExamplePanel"));

    RegisterPanel<ExamplePanel>();
    RegisterPanel<OtherPanel>();
    stack.ShowWithNumber(7);
    stack.Show<ExamplePanel>(8, KeepCurrent);
    // KeepCurrent leaves a panel that is already showing as it is, so the 8 is not passed on.
    EXPECT_EQ(stack.GetPanel<ExamplePanel>()->Number(), 7);
    stack.Show<OtherPanel>({}, PauseCurrent);
    // PauseCurrent switched ExamplePanel off, which leaves OtherPanel alone.
    EXPECT_EQ(shownCount(), 1U);
    stack.Show<OtherPanel>({}, Duplicate);
    EXPECT_EQ(shownCount(), 2U);

    stack.Hide<ExamplePanel>();
    EXPECT_TRUE(log.Has("[Menu] ExamplePanel is not in current activing!"));
    // Back removes the duplicate. Hiding the first OtherPanel then resumes the paused
    // ExamplePanel. The hidden OtherPanel remains as an inactive child, which is why two children
    // are left with only one shown.
    stack.Back();
    stack.Hide<OtherPanel>();
    EXPECT_EQ(shownCount(), 1U);
    EXPECT_EQ(stack.GetTransform().ChildCount(), 2) << "the duplicate is gone";
    EXPECT_TRUE(stack.GetPanel<ExamplePanel>()->GetObject().IsActiveSelf());
}

}  // namespace
