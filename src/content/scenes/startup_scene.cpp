/*
 * Builds what the program needs from its start: the initializer with its event system, the
 * managers for frame rate, energy, resources and abilities, and the loading screen. Each builder
 * makes its own objects and returns nothing to the others. The loading screen is a canvas of its
 * own that hands its scaler, background, artwork and text to LoadingGraphics.
 */
#include "content/abilities/abilities.h"
#include "content/economy/economy_services.h"
#include "content/kit/kit.h"
#include "content/scenes/scenes.h"
#include "core/startup/initializer.h"
#include "core/startup/project_init_settings.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/storage/assets.h"
#include "gear/registry/game_resource_loader.h"
#include "gear/registry/game_resources.h"
#include "gear/registry/save_load.h"
#include "gear/stats/player_stat_manager.h"
#include "platform/diagnostics/mobile_fps_manager.h"
#include "ui/loading/loading_graphics.h"

using namespace Corvane;

namespace {

constexpr int kLoadingScreenOrder = 1000;  // above every page

void BuildInitializer() {
    Object& object = Object::Create("Initializer");
    auto& initializer = object.AddComponent<Initializer>();
    // The field takes the address of the loaded asset, so the initializer works on the asset
    // itself and not on a copy.
    initializer.initSettings = &Assets::Load<ProjectInitSettings>("data/project_init_settings");
    // As its child, the event system serves every later scene too.
    initializer.eventSystem = Object::Create("Event System", &object.GetTransform());
}

// Made once, here, and kept for the whole program: it sets the quality for the device and watches the frame rate.
void BuildFrameRateManager() {
    Object::Create("Frame Rate").AddComponent<MobileFPSManager>();
}

// Items, gear and the player level: loaded as the game starts, and saved whenever it loses focus.
void BuildGameResources() {
    Object& object = Object::Create("Game Resources");
    object.AddComponent<PlayerStatManager>();
    object.AddComponent<GameResourceLoader>().gameResources = &CacheLoader<GameResources>().Require();
    object.AddComponent<SaveLoadListener>();
}

// The hero in the desert, under the game's name.
void BuildTitleArtwork(const RectTransform& artwork) {
    // Measured from the middle of the screen, with up as positive: the ground begins 260 below the
    // middle.
    constexpr float kHorizon = -260.0f;
    kit::Picture(artwork, "ui/fade", at::Fill(), kit::kBlue);
    kit::Rays(artwork, at::Center(0, -60, 1700, 1700), kWhite.WithAlpha(0.35f));
    kit::Icon(artwork, "decor/cloud", at::Center(-340, 760, 300, 300));
    kit::Icon(artwork, "decor/cloud", at::Center(370, 250, 220, 220));
    // The band reaches down to -260 + 118 - 120 = -262, two units below the horizon, so the sand
    // drawn over it leaves no gap.
    kit::Picture(artwork, "decor/mesas", at::MiddleBand(kHorizon + 118, 240));
    // Anchored to the lower half and shortened by 260, the sand runs from the bottom edge to the
    // horizon at any height. With a height of 1920 it is 960 - 260 = 700 high, and shifting its
    // middle by half of kHorizon keeps its lower edge at 0.
    kit::Picture(artwork, "", {{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, kHorizon / 2}, {0.0f, kHorizon}}, kit::kSand);
    kit::Icon(artwork, "decor/cactus", at::Center(-420, -500, 260, 260));
    kit::Icon(artwork, "decor/rock", at::Center(410, -590, 130, 130));
    kit::Icon(artwork, "portraits/bandit", at::Center(-330, -190, 270, 270));
    kit::Icon(artwork, "portraits/skeleton", at::Center(390, -220, 270, 270));
    // The shadow comes before the hero so that he is drawn over it. It spans -585 to -505, and his
    // picture ends at -560, within it.
    kit::Picture(artwork, "ui/circle_plain", at::Center(0, -545, 420, 80), kit::kInk.WithAlpha(0.15f));
    kit::Icon(artwork, "portraits/scout", at::Center(30, -200, 720, 720));
    kit::Label(artwork, "BRAKKAN", 200, at::Center(0, 500, 1020, 260), kit::kGold);
}

void BuildLoadingScreen() {
    const Canvas& screen = kit::ScreenCanvas(nullptr, "Loading Screen", kLoadingScreenOrder);
    auto& graphics = screen.GetObject().AddComponent<LoadingGraphics>();
    graphics.canvasScaler = screen.GetComponent<CanvasScaler>();
    graphics.backgroundImage = kit::Backdrop(screen, Color::Hex(0xBCEBFB));

    const RectTransform& artwork = kit::Box(screen, "Artwork");
    // The group holds the artwork alone, so it can fade while the background and the loading text
    // stay.
    graphics.artwork = artwork.GetObject().AddComponent<CanvasGroup>();
    BuildTitleArtwork(artwork);

    graphics.loadingText = kit::Label(screen, "", 56, at::Bottom(0, 190, 800, 100));
}

}  // namespace

void BuildStartupScene() {
    BuildInitializer();
    BuildFrameRateManager();
    BuildEnergyManager();
    BuildGameResources();
    BuildAbilityManager();
    BuildLoadingScreen();
}
