#include "content/scenes/scenes.h"
#include "core/startup/initializer.h"
#include "core/startup/project_init_settings.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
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

Object& Cover(std::string name, const Object& parent) {
    Object& cover = Object::Create<RectTransform>(std::move(name), &parent.GetTransform());
    RectOf(cover).Stretch();
    return cover;
}

void BuildLoadingScreen() {
    Object& screen = Object::Create<RectTransform>("Loading Screen");
    screen.AddComponent<Canvas>(Canvas::RenderMode::Overlay, kLoadingScreenOrder);
    screen.AddComponent<GraphicRaycaster>();
    auto& graphics = screen.AddComponent<LoadingGraphics>();
    graphics.canvasScaler = screen.AddComponent<CanvasScaler>();
    graphics.backgroundImage = Cover("Background", screen).AddComponent<Image>(Sprite(), Color::Hex(0x2B3168));

    Object& artwork = Cover("Artwork", screen);
    graphics.artwork = artwork.AddComponent<CanvasGroup>();
    Cover("Title", artwork).AddComponent<Text>("BRAKKAN", 170.0f).SetColor(Color::Hex(0xFFC531));

    graphics.loadingText = Cover("Loading Text", screen).AddComponent<Text>("", 56.0f);
    RectOf(*graphics.loadingText).Pin({0.5f, 0.0f}, {0.0f, 220.0f}, {800.0f, 100.0f});
}

}  // namespace

void BuildStartupScene() {
    BuildInitializer();
    BuildLoadingScreen();
}
