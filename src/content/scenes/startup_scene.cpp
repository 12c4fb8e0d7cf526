#include "content/kit/kit.h"
#include "content/scenes/scenes.h"
#include "core/startup/initializer.h"
#include "core/startup/project_init_settings.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/storage/assets.h"
#include "ui/loading/loading_graphics.h"

using namespace Corvane;

namespace {

constexpr int kLoadingScreenOrder = 1000;  // above every page

void BuildInitializer() {
    Object& object = Object::Create("Initializer");
    auto& initializer = object.AddComponent<Initializer>();
    initializer.initSettings = &Assets::Load<ProjectInitSettings>("data/project_init_settings");
    // As its child, the event system serves every later scene too.
    initializer.eventSystem = Object::Create("Event System", &object.GetTransform());
}

void BuildLoadingScreen() {
    const Canvas& screen = kit::ScreenCanvas(nullptr, "Loading Screen", kLoadingScreenOrder);
    auto& graphics = screen.GetObject().AddComponent<LoadingGraphics>();
    graphics.canvasScaler = screen.GetComponent<CanvasScaler>();
    graphics.backgroundImage = kit::Backdrop(screen, kit::kPanel);

    const RectTransform& artwork = kit::Box(screen, "Artwork");
    graphics.artwork = artwork.GetObject().AddComponent<CanvasGroup>();
    kit::Label(artwork, "BRAKKAN", 170, at::Center(0, 120, 960, 220), kit::kGold);

    graphics.loadingText = kit::Label(screen, "", 56, at::Bottom(0, 260, 800, 100));
}

}  // namespace

void BuildStartupScene() {
    BuildInitializer();
    BuildLoadingScreen();
}
