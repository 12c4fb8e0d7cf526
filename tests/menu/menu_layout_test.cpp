#include <gtest/gtest.h>

#include "menu/panels/panel_manager.h"
#include "menu/ui_main_menu.h"
#include "open_menu.h"
#include "ui/ui_extensions.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

// On the interface's canvas, in pixels.
Rect OnScreen(const RectTransform& rect) {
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
        for (const RectTransform* tab : tabs) before.push_back(OnScreen(*tab));

        constexpr std::string_view kStep = TutorialManager::TUTORIAL_SHOW_MAINMENU_BUTTON;
        TutorialManager& hints = *TutorialManager::i;
        hints.SetStepReferences(kStep, home.GetTransform().Parent(), &home.GetTransform());
        hints.TryShowTutorialStep(kStep);
        ASSERT_TRUE(RunUntil([&] { return home.GetTransform().Parent() == hints.elementContainer; }, 3.0f));
        RunSeconds(0.5f);
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            EXPECT_TRUE(IsNear(OnScreen(*tabs[i]), before[i]))
                << tabs[i]->ObjectName() << ": " << Describe(OnScreen(*tabs[i])) << " for " << Describe(before[i]);
        }
        EXPECT_TRUE(IsNear(OnScreen(*hints.fadeMaskTransform), before[0]));
    }
}

}  // namespace
