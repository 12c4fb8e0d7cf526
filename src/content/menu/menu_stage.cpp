/*
 * Builds the menu scene's 3D side and its music from data/menu, in one call to BuildMenuStage.
 * Once built, two components keep it current: WorldScenery looks at the saved world each frame and
 * swaps land and light when it changes, and PowerDisplay passes balance updates on to the power
 * plate. The camera, the pedestal's character and the stand are returned for the pages to use.
 */
#include "content/drops/world_sign.h"
#include "content/menu/menu_builders.h"
#include "content/player/player_content.h"
#include "engine/particles/effects.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sun.h"
#include "engine/storage/assets.h"
#include "menu/city/building_partical_manager.h"
#include "platform/audio/music_source.h"
#include "run/balance/balance_controller.h"
#include "run/balance/ui_general_power_indicator.h"
#include "run/levels/level_save.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

constexpr float kPedestalHeight = 0.55f;
constexpr float kCharacterTurn = 160.0f;  // degrees: towards the camera, with the gun clear of the body

struct WorldBackdrop {
    MeshPtr model;
    Lighting lighting;

    FIELDS(model, lighting)
};

struct StageSettings {
    MenuView home;
    MenuView closeUp;
    Vector3 sunAngles = kZero;
    Vector3 suppliesPosition = kZero;
    AudioClip music;
    // Must not be empty, as WorldScenery takes the world's index modulo its size.
    std::vector<WorldBackdrop> worlds;

    FIELDS(home, closeUp, sunAngles, suppliesPosition, music, worlds)
    void AfterRead(const Archive& archive) const { archive.Require(!worlds.empty(), "one or more worlds"); }
};

const StageSettings& Settings() {
    return Assets::Load<StageSettings>("data/menu");
}

// Shows the land and the sky of the saved world, which changes when a city is finished.
class WorldScenery : public Component {
public:
    Ref<Sun> sun;
    Ref<MeshRenderer> land;

    void OnCreate() override { OnLateFrame(); }

    void OnLateFrame() override {
        const int worldIndex = LevelSave::Get().WorldIndex;
        // Stores the index and compares it with the last one in a single step, so that land and
        // light are written only on a change. As shownWorld starts at -1, the first call for a
        // saved world gets through.
        if (std::exchange(shownWorld, worldIndex) == worldIndex) return;
        // Past the last world the list starts again: with three worlds, index 4 shows worlds[1].
        const WorldBackdrop& world = Settings().worlds[worldIndex % Settings().worlds.size()];
        land->SetMesh(world.model);
        sun->lighting = world.lighting;
    }

private:
    int shownWorld = -1;
};

// Shows the power indicator, and has it follow the selected character and gun.
class PowerDisplay : public Component {
public:
    void OnStart() override {
        UIGeneralPowerIndicator::ShowImmediately();
        // UpdateText is static, so no reference to the indicator is needed; this component just
        // owns the listener.
        BalanceController::BalanceUpdated.Add(this, &UIGeneralPowerIndicator::UpdateText);
    }
};

MenuCamera& BuildCamera() {
    Object& object = Object::Create("Main Camera");
    auto& lens = object.AddComponent<Camera>();
    // What is nearer than 3 or farther than 120 is cut off. Moving the near plane closer would
    // cost depth precision over the whole view.
    lens.nearClipPlane = 3.0f;
    lens.farClipPlane = 120.0f;

    auto& camera = object.AddComponent<MenuCamera>();
    camera.home = Settings().home;
    camera.closeUp = Settings().closeUp;
    return camera;
}

void BuildScenery() {
    auto& sun = Object::Create("Sun").AddComponent<Sun>();
    // The angle and the shadow distance stay the same in every world; WorldScenery replaces only
    // the lighting.
    sun.GetTransform().SetEulerAngles(Settings().sunAngles);
    sun.shadowDistance = 42.0f;

    Object& land = Object::Create("Scenery");
    auto& scenery = land.AddComponent<WorldScenery>();
    scenery.land = land.AddComponent<MeshRenderer>();
    scenery.sun = sun;
}

// A plate on the pedestal's front, so that it is seen from every page that shows the character.
void BuildPowerPlate(Object& pedestal) {
    Object& front = Object::Create("Power", &pedestal.GetTransform());
    front.GetTransform().SetLocalPosition({0.0f, 0.0f, -1.6f});
    Canvas& sign = WorldSign(front, 0.25f, {250.0f, 84.0f});
    // Brings the sign's 250 by 84 down to about 1.55 by 0.52 units, as 250 x 0.0062 = 1.55.
    sign.GetTransform().SetLocalScale(0.0062f);
    KeepFacingCamera(sign);

    const kit::CounterParts plate = kit::Counter(sign, "icons/power", at::Center(8, 0, 230, 84));
    auto& indicator = plate.frame.GetObject().AddComponent<UIGeneralPowerIndicator>();
    indicator.text = plate.value;
    indicator.arrowImage = kit::Icon(plate.frame, "icons/upgrade", at::Right(-30, 10, 90, 90));
    front.AddComponent<PowerDisplay>();
}

PedestalBehavior& BuildPedestal(Object& pedestal) {
    AddModel(pedestal, "menu/pedestal");
    BuildPowerPlate(pedestal);

    // The character stands on this child and not on the pedestal itself, so its height and turn
    // leave the model and the plate alone.
    Transform& top = Object::Create("Top", &pedestal.GetTransform()).GetTransform();
    top.SetLocalPose({0.0f, kPedestalHeight, 0.0f}, Euler(0.0f, kCharacterTurn, 0.0f), kOne);
    return BuildPedestalCharacter(top);
}

void BuildSupplies() {
    Object& supplies = Object::Create("Building Supplies");
    supplies.GetTransform().SetPosition(Settings().suppliesPosition);
    // The effect is made as a child of this object, so it follows suppliesPosition.
    supplies.AddComponent<BuildingParticalManager>().particle =
        Effects::Create("Building Supplies", &supplies.GetTransform());
}

void BuildMusic() {
    Object& music = Object::Create("Music");
    music.AddComponent<AudioSource>().SetClip(Settings().music);
    music.AddComponent<MusicSource>().activateAutomatically = true;
}

}  // namespace

MenuStage BuildMenuStage() {
    BuildScenery();
    BuildSupplies();
    BuildMusic();
    Object& stand = Object::Create("Pedestal");
    // Braced values are evaluated left to right, so the camera is built before the pedestal. The
    // stand has to exist earlier still, as BuildPedestal fills it.
    return {BuildCamera(), BuildPedestal(stand), stand};
}
