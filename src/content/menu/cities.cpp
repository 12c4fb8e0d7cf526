/*
 * Reads the cities from data, registers a template that builds each one, and builds the page shown
 * when a city is complete. RegisterCities checks the plans first; BuildCity later turns a plan
 * into a plot with a lot, a model and a sign for each building, and hands the buildings to the
 * City component. The signs and the page then follow the game's state from their own OnLateFrame.
 */
#include <fmt/format.h>

#include <map>
#include <string_view>

#include "content/drops/world_sign.h"
#include "content/menu/menu_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object_template.h"
#include "engine/storage/assets.h"
#include "menu/city/building_behaviour.h"
#include "menu/city/cities_manager.h"
#include "menu/city/city.h"
#include "menu/city/city_complete_menu.h"
#include "run/levels/level_controller.h"

using namespace Corvane;

namespace {

struct BuildingPlan {
    std::string name;
    MeshPtr model;
    Vector3 at = kZero;  // on the plot
    float turn = 0.0f;   // degrees
    float fillTime = 2.0f;
    std::vector<CurrencyPrice> prices;

    FIELDS(name, model, at, turn, fillTime, prices)
    void AfterRead(const Archive& archive) const {
        // AddSign reads the model's bounds without testing the pointer, so a plan must not get
        // past this point without a model.
        archive.Require(!name.empty() && model && !prices.empty(), "a name, a model and one or more prices");
        archive.Require(fillTime > 0.0f, "a fillTime above 0");
    }
};

struct CityPlan {
    MeshPtr plot;
    MeshPtr lot;  // lies under each building, and marks its place until it appears
    float scale = 1.0f;
    std::vector<BuildingPlan> buildings;

    FIELDS(plot, lot, scale, buildings)
    void AfterRead(const Archive& archive) const {
        archive.Require(plot && lot && !buildings.empty(), "a plot, a lot and one or more buildings");
    }
};

// The bar in a building's sign. The sign shows along with the main menu, until the building is finished.
class BuildingSign : public Component {
public:
    Ref<BuildingBehaviour> behaviour;
    Ref<Image> fill;

    void OnLateFrame() override {
        const Building* building = behaviour->GetBuilding();
        // There may be no building behind the behaviour yet; the sign then stays as it was built.
        if (!building) return;
        // Only the canvas is switched with the menu. Deactivating the whole object would also stop
        // this component, which has to bring the sign back; that is kept for the end, when the
        // building is unlocked.
        GetComponent<Canvas>()->SetEnabled(UIController::IsDisplayed<UIMainMenu>());
        fill->SetFillAmount(building->Progress());
        if (building->save->isUnlocked) SetActive(false);
    }
};

void AddSign(BuildingBehaviour& behaviour, const BuildingPlan& plan) {
    constexpr float kHighest = 5.9f;   // any higher, and the page's header covers it
    constexpr float kInwards = 0.22f;  // of the way to the plot's middle, clear of the side buttons
    // A model whose top is at 3 gets its sign at 4.3; one at 5 would get 6.3 and is held at 5.9.
    const float height = std::min(plan.model->GetBounds().max.y + 1.3f, kHighest);
    Canvas& sign = WorldSign(behaviour.GetObject(), height, {290.0f, 110.0f});
    // The offset runs against the building's own x: at.x = 5 moves the sign by -1.1.
    RectOf(sign).SetAnchoredPosition({-plan.at.x * kInwards, height});
    // Turns the sign's 290 x 110 canvas units into 4.35 x 1.65 units of the model's space.
    sign.GetTransform().SetLocalScale(0.015f);
    KeepFacingCamera(sign);

    kit::Icon(sign, "ui/pointer", at::Bottom(0, -12, 56, 44)).SetColor(kit::kCream);
    const Image& bubble = kit::Card(sign, at::Fill(), kit::kCream);
    kit::Icon(bubble, "icons/hammer", at::Left(52, 0, 74, 74));
    // In a bubble 290 wide the bar spans 95 to 271, and the hammer 15 to 89, which leaves 6 units
    // between them.
    const kit::BarParts bar = kit::Bar(bubble, kit::Tone::Green, at::Right(107, 0, 176, 68));
    behaviour.fillPrecentText = bar.label;

    auto& progress = sign.GetObject().AddComponent<BuildingSign>();
    progress.behaviour = behaviour;
    progress.fill = bar.fill;
}

Building BuildBuilding(const BuildingPlan& plan, const MeshPtr& lotModel, Transform& plot) {
    Object& lot = Object::Create("Lot", &plot);
    // The lot carries the place and the turn, and the model hangs under it with no pose of its
    // own, so the two stay aligned.
    lot.GetTransform().SetLocalPose(plan.at, Euler(0.0f, plan.turn, 0.0f), kOne);
    lot.AddComponent<MeshRenderer>().SetMesh(lotModel);

    Object& model = Object::Create(plan.name, &lot.GetTransform());
    auto& renderer = model.AddComponent<MeshRenderer>();
    renderer.SetMesh(plan.model);
    renderer.SetMaterial(Material::Load("fill"));
    auto& behaviour = model.AddComponent<BuildingBehaviour>();
    AddSign(behaviour, plan);

    return {plan.name, behaviour, plan.prices, plan.fillTime};
}

// A building's name names its save, so two of one name in any cities would share one.
void CheckBuildingNames(const std::map<std::string, CityPlan>& plans) {
    // The views point into the plans, which outlive this map, so no name is copied.
    std::map<std::string_view, std::string_view> cityOf;
    for (const auto& [city, plan] : plans) {
        for (const BuildingPlan& building : plan.buildings) {
            // For a taken name try_emplace changes nothing and returns the earlier entry, so the
            // message can name the city that came first. Two buildings of one name within a single
            // city are caught as well.
            const auto [taken, isNew] = cityOf.try_emplace(building.name, city);
            if (!isNew) {
                throw AssetError(fmt::format("data/cities.json: {}: the building name \"{}\" is taken by {}", city,
                                             building.name, taken->second));
            }
        }
    }
}

Object& BuildCity(const CityPlan& plan, Transform* parent) {
    Object& root = Object::Create("City", parent);
    Object& plot = Object::Create("Plot", &root.GetTransform());
    // The scale sits on the plot and not on the root, so it reaches the lots, their distances and
    // the signs, while the root keeps its own scale.
    plot.GetTransform().SetLocalScale(plan.scale);
    plot.AddComponent<MeshRenderer>().SetMesh(plan.plot);

    auto& city = root.AddComponent<City>();
    city.position = plot.GetTransform();
    for (const BuildingPlan& building : plan.buildings) {
        city.buildings.push_back(BuildBuilding(building, plan.lot, plot.GetTransform()));
    }
    return root;
}

// The finished city is the picture of the moment: the pedestal and the character step out of its way while the page
// shows.
class ClearStageForCity : public Component {
public:
    Ref<Object> stand;

    void OnLateFrame() override {
        const bool isShowing = GetComponent<CityCompleteMenu>()->IsPageDisplayed();
        // Acts only when the page appears or goes, so that in between other code can switch the
        // stand without being overruled each frame. With no stand set it does nothing.
        if (stand && std::exchange(wasShowing, isShowing) != isShowing) stand->SetActive(!isShowing);
    }

private:
    bool wasShowing = false;
};

}  // namespace

void RegisterCities() {
    Corvane::LevelSystem::LevelController::SetCityLoader(&CitiesManager::LoadCity);
    const auto plans = Assets::Read<std::map<std::string, CityPlan>>("data/cities");
    // Comes before the loop, so that a name clash throws before any city has been registered.
    CheckBuildingNames(plans);
    for (const auto& entry : plans) {
        // Each template keeps its own copy of the plan, as the map is gone when this function
        // returns and the builder runs later.
        ObjectTemplate::Register(
            entry.first, [plan = entry.second](Transform* parent) -> Object& { return BuildCity(plan, parent); });
    }
}

void BuildCityCompletePage(const MenuParts& menu) {
    const auto [page, background, safeArea] = widgets::Page<CityCompleteMenu>(menu.ui, "City Complete");
    page.MM = menu.mainMenu;
    page.GetObject().AddComponent<ClearStageForCity>().stand = menu.stand;
    // A light shade, as the finished city is the prize.
    kit::Backdrop(background, kit::kShade.WithAlpha(0.25f));

    // Starts hidden; the page gets it as its panal, apart from the backdrop, which is not part of
    // it.
    const RectTransform& content = kit::Hidden(kit::Box(safeArea, "Content"));
    page.panal = content.GetObject();
    const Image& panel = kit::Panel(content, at::Bottom(0, 435, 940, 490), kit::kLightPanel);
    // With y = 0 the ribbon's middle lies on the panel's top edge, so half of its 140 units stand
    // above the panel.
    kit::Ribbon(panel, "CITY COMPLETE!", kit::Tone::Gold, at::Top(0, 0, 720, 140));
    kit::Icon(panel, "icons/star", at::TopLeft(110, 180, 110, 110));
    kit::Icon(panel, "icons/star", at::TopRight(110, 180, 110, 110));
    // The text's 600 units span 170 to 770 of the panel's 940, between stars that end at 165 and
    // start again at 775.
    kit::Paragraph(panel, "Every building stands.\nA new world awaits!", 48, at::Top(0, 175, 600, 140), kit::kCream);
    page.goToNixtCity_Btn =
        kit::Button(panel, "NEXT WORLD", kit::Tone::Green, at::Bottom(0, 130, 680, kit::kMainButtonHeight));
}
