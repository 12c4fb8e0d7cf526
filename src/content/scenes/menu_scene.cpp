#include "content/economy/economy_widgets.h"
#include "content/scenes/scenes.h"
#include "content/widgets/widgets.h"
#include "core/startup/game_loading.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "run/levels/level_controller.h"
#include "run/levels/level_save.h"
#include "ui/overlay/overlay.h"

using namespace Corvane;
using LevelSystem::LevelController;

namespace {

// Sets the interface up once the scene stands.
class MenuStarter : public Component {
public:
    static constexpr int kCreationOrder = 100;

    void OnCreate() override { GetComponent<UIController>()->Init(); }
    void OnStart() override { GameLoading::MarkAsReadyToHide(); }
};

void Play() {
    Overlay::Show(0.7f, [] {
        Scene::Load("Game");
        Overlay::Hide(0.3f);
    });
}

}  // namespace

void BuildMenuScene() {
    Object::Create("Main Camera").AddComponent<Camera>().backgroundColor = kit::kSky;
    UIController& ui = widgets::MainCanvas();
    ui.GetObject().AddComponent<MenuStarter>();

    const Brakkan::LevelSave& save = Brakkan::LevelSave::Get();
    const RectTransform& screen = kit::Box(ui, "Menu");
    kit::Picture(screen, LevelController::GetLevelsDatabase().GetWorld(save.WorldIndex).backGround.Name(), at::Fill());
    BuildCurrencyCounter(screen, CurrencyType::Coins, at::TopLeft(190, 90, 250, 76));
    const std::string area = fmt::format(LevelController::AREA_TEXT, save.WorldIndex + 1, save.LevelIndex + 1);
    kit::Ribbon(screen, area, kit::Tone::Blue, at::Top(0, 320, 620, 140));
    kit::Button(screen, "PLAY", kit::Tone::Green, at::Bottom(0, 360, 560, kit::kMainButtonHeight)).onClick.Add(&Play);
}
