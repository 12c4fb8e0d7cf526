#include <gtest/gtest.h>

#include <ranges>

#include "economy/daily/daily_rewards_window.h"
#include "economy/hub/main.h"
#include "economy/wheel/spin_wheel_controller.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "menu/abilities/ui_ability_page.h"
#include "menu/city/building_behaviour.h"
#include "menu/city/city.h"
#include "menu/city/city_complete_menu.h"
#include "menu/main_menu_controller.h"
#include "menu/panels/panel_manager.h"
#include "menu/ui_main_menu.h"
#include "menu/upgrades/ui_characters_panel.h"
#include "open_menu.h"
#include "player/character_behaviour.h"
#include "player/characters/pedestal_behavior.h"
#include "support/on_screen.h"
#include "ui/pages/ui_controller.h"
#include "ui/ui_extensions.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

// On the interface's canvas, in pixels.
Rect OnCanvas(const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    return Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2]));
}

bool IsNear(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.Min() - b.Min()), Vector2(1.0f))) &&
           glm::all(glm::lessThanEqual(glm::abs(a.Max() - b.Max()), Vector2(1.0f)));
}

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", rect.x, rect.y, rect.Max().x, rect.Max().y);
}

// The way home is shown while the track's tab is the chosen one, which is wider than the others: the lifted home tab
// stands where it stood, as wide, and no tab beside it moves.
TEST(MenuHints, LiftTheHomeTabWhereItStandsAndMoveNoOtherTab) {
    for (const Vector2Int screen : kScreenShapes) {
        SCOPED_TRACE(screen.y * 1000 + screen.x);
        Screen::SetSize(screen.x, screen.y);
        OpenMenu();
        PanelManager& manager = *PanelManager::instance;
        manager.panels[PanelManager::kTrackPanel].button->onClick();
        RunSeconds(1.0f);

        Button& home = *UIMainMenu::Instance->MainMenuButtonForTutorial;
        std::vector<const RectTransform*> tabs{&RectOf(home)};
        for (const PanelManager::PanelData& panel : manager.panels) tabs.push_back(&RectOf(*panel.button));
        std::vector<Rect> before;
        for (const RectTransform* tab : tabs) before.push_back(OnCanvas(*tab));

        constexpr std::string_view kStep = TutorialManager::TUTORIAL_SHOW_MAINMENU_BUTTON;
        TutorialManager& hints = *TutorialManager::i;
        hints.SetStepReferences(kStep, home.GetTransform().Parent(), &home.GetTransform());
        hints.TryShowTutorialStep(kStep);
        ASSERT_TRUE(RunUntil([&] { return home.GetTransform().Parent() == hints.elementContainer; }, 3.0f));
        RunSeconds(0.5f);
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            EXPECT_TRUE(IsNear(OnCanvas(*tabs[i]), before[i]))
                << tabs[i]->ObjectName() << ": " << Describe(OnCanvas(*tabs[i])) << " for " << Describe(before[i]);
        }
        EXPECT_TRUE(IsNear(OnCanvas(*hints.fadeMaskTransform), before[0]));
    }
}

// Where a model is drawn, in the same pixels.
Rect OnScreen(const Renderer& model) {
    const Bounds box = model.GetBounds();
    std::vector<Vector2> corners;
    for (const int corner : std::views::iota(0, 8)) {
        const Vector3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                            (corner & 4) ? box.max.z : box.min.z);
        corners.emplace_back(Camera::Main()->WorldToScreenPoint(point));
    }
    Rect rect = Rect::FromCorners(corners[0], corners[0]);
    for (const Vector2 corner : corners)
        rect = Rect::FromCorners(glm::min(rect.Min(), corner), glm::max(rect.Max(), corner));
    return rect;
}

// The finished city is what the page shows: every building clear of its panel and its banner, and nothing in front.
TEST(CityComplete, ShowsTheWholeCityWithNothingBeforeIt) {
    for (const Vector2Int screen : kScreenShapes) {
        SCOPED_TRACE(screen.y * 1000 + screen.x);
        Screen::SetSize(screen.x, screen.y);
        OpenMenu(0, 1);
        const std::vector<MeshRenderer*> stand = Scene::FindObject("Pedestal")->GetComponentsInChildren<MeshRenderer>();
        UIController::ShowPage<CityCompleteMenu>();
        RunSeconds(1.0f);
        std::vector<const Renderer*> before;
        for (const MeshRenderer* model : stand) {
            if (model->GetObject().IsActiveInHierarchy()) before.push_back(model);
        }

        const Transform& panel = *CityCompleteMenu::Instance->goToNixtCity_Btn->GetTransform().Parent();
        const float panelTop = std::max(OnCanvas(RectOf(panel.GetObject())).Max().y,
                                        OnCanvas(RectOf(panel.Find("Ribbon")->GetObject())).Max().y);
        for (const Building& building : UIMainMenu::CityBehavior()->buildings) {
            const Rect place = OnScreen(*building.behaviour->GetComponent<MeshRenderer>());
            EXPECT_GT(place.y, panelTop) << building.Name();
            for (const Renderer* model : before) {
                EXPECT_FALSE(OnScreen(*model).Overlaps(place)) << model->ObjectName() << " before " << building.Name();
            }
        }
    }
}

// How far a rectangle keeps from the nearest edge of the screen, in units of the 1080 x 1920 layout.
float EdgeDistance(RectTransform& rect) {
    const Rect place = OnCanvas(rect);
    const Vector2 room = Vector2(Screen::Size()) - place.Max();
    return std::min({place.x, place.y, room.x, room.y}) / rect.Root().LocalScale().x;
}

// A close button that stands out over its panel's corner, and a badge over a button that stands near an edge, keep
// clear of the edges of the screen, and the close button clear of the banner's tails.
TEST(ScreenEdges, KeepCloseButtonsAndBadgesOffTheEdges) {
    for (const Vector2Int screen : kScreenShapes) {
        SCOPED_TRACE(screen.y * 1000 + screen.x);
        Screen::SetSize(screen.x, screen.y);
        OpenMenu();
        const Nimbrel::Main& hub = *Nimbrel::Main::instance;
        const std::array<const Component*, 2> windows{hub.DailyRewardsWindow.Get(), hub.SpinWheelWindow.Get()};
        for (const Component* window : windows) {
            window->GetObject().SetActive(true);
            RunSeconds(1.0f);
            RectTransform& close = RectOf(*window->GetTransform().Find("Close"));
            EXPECT_GE(EdgeDistance(close), 47.5f) << window->ObjectName();
            for (const Transform* piece : window->GetTransform().Find("Ribbon")->Children()) {
                EXPECT_FALSE(OnCanvas(close).Overlaps(OnCanvas(RectOf(piece->GetObject())))) << window->ObjectName();
            }
            window->GetObject().SetActive(false);
        }
        // Every side button has one, as the tab buttons do.
        for (const std::string_view button : {"Settings Button", "Daily", "Quests", "Store"}) {
            Transform* badge = Scene::FindObject(button)->GetTransform().Find("Gamepad Badge");
            ASSERT_TRUE(badge) << button;
            badge->GetObject().SetActive(true);
            RunFrames(2);
            EXPECT_GE(EdgeDistance(RectOf(badge->GetObject())), 13.5f) << button;
        }
    }
}

// The track's header hides the entries that scroll under it: its banner, tails and all, stands clear of the view that
// the entries are seen through.
TEST(RewardTrack, ItsHeaderCoversTheBannerOverTheScrollingEntries) {
    for (const Vector2Int screen : kScreenShapes) {
        SCOPED_TRACE(screen.y * 1000 + screen.x);
        Screen::SetSize(screen.x, screen.y);
        OpenMenu();
        PanelManager::instance->ShowPanelByIndex(PanelManager::kTrackPanel);
        RunSeconds(1.0f);
        const Transform& panel = *PanelManager::instance->panels[PanelManager::kTrackPanel].panel;
        const float viewTop = OnCanvas(RectOf(panel.Find("Track View")->GetObject())).Max().y;
        for (const Transform* piece : panel.Find("Ribbon")->Children()) {
            EXPECT_GE(OnCanvas(RectOf(piece->GetObject())).y, viewTop - 0.5f) << piece->ObjectName();
        }
    }
}

// The character page shows the hero whole, under the coin counter and standing just above the sheet of cards, also at
// the top of the jump with which an upgrade is greeted.
TEST(CharacterPage, KeepsTheHeroInViewThroughTheUpgradeJump) {
    for (const Vector2Int screen : kScreenShapes) {
        SCOPED_TRACE(screen.y * 1000 + screen.x);
        Screen::SetSize(screen.x, screen.y);
        OpenMenu();
        UIController::HidePage<UIMainMenu>([] { UIController::ShowPage<UICharactersPanel>(); });
        RunSeconds(1.5f);

        CharacterBehaviour& hero = *Scene::FindComponent<PedestalBehavior>()->characterBehaviour;
        const Transform& head = *hero.GetTransform().Find("head");
        const MeshRenderer& model = *hero.GetObject().GetComponentsInChildren<MeshRenderer>().front();
        const float crown = model.GetBounds().max.y - head.Position().y;  // from the head's bone to its top
        UICharactersPanel& page = *UIController::GetPage<UICharactersPanel>();
        const float sheetTop = OnCanvas(*page.backgroundPanelRectTransform).Max().y;
        const float counterBottom = OnCanvas(RectOf(*page.safeAreaRectTransform->Find("Coins Counter"))).y;
        const float plateBottom = ::OnScreen(RectOf(Scene::FindObject("Power")->GetTransform().Child(0))).y;
        const float unit = page.GetTransform().Root().LocalScale().x;  // pixels

        hero.Jump();
        float highest = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            const Vector3 top = head.Position() + Vector3(0.0f, crown, 0.0f);
            highest = std::max(highest, Camera::Main()->WorldToScreenPoint(top).y);
        }
        EXPECT_LT(highest, counterBottom);
        EXPECT_GT(plateBottom, sheetTop);
        EXPECT_LT((plateBottom - sheetTop) / unit, 120.0f) << "no band of bare ground between them";
    }
}

// The guide's rows stand in a window, as every popup's content does.
TEST(AbilityGuide, ShowsItsRowsInAWindow) {
    for (const Vector2Int screen : kScreenShapes) {
        SCOPED_TRACE(screen.y * 1000 + screen.x);
        Screen::SetSize(screen.x, screen.y);
        OpenMenu();
        UIController::ShowPage<UIAbilityPage>();
        RunSeconds(0.5f);
        const Transform& page = UIController::GetPage<UIAbilityPage>()->GetTransform();
        const Transform* window = page.Find("Panel");
        ASSERT_TRUE(window);
        const Rect area = OnCanvas(RectOf(window->GetObject()));
        const Transform& rows = *page.Find("Column");
        ASSERT_EQ(rows.ChildCount(), 9);
        for (const Transform* row : rows.Children()) {
            const Rect place = OnCanvas(RectOf(row->GetObject()));
            EXPECT_TRUE(area.Contains(place.Min()) && area.Contains(place.Max())) << Describe(place);
        }
    }
}

}  // namespace
