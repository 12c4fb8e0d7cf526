/*
 * Fills the menu's experience bar and hands its parts to the controller: two fills, the texts and
 * the star with the level. It also sets up a separate canvas on which stars fly to that icon with
 * trails behind them. ExperienceStarsManager gets the three templates for star, trail and
 * particle, and the tuning comes from StarsData.
 */
#include "content/rewards/reward_screens.h"
#include "engine/storage/assets.h"
#include "menu/track/experience_stars_manager.h"
#include "menu/track/experience_ui_controller.h"

using namespace Corvane;
using namespace Corvane::UI::Particle;

namespace {

constexpr int kStarsOrder = 500;  // above the pages, below the hints

// assets/data/experience_stars.json.
struct StarsData {
    ExperienceStarsFlightData flight;
    JuicyBounce iconBounce;
    UIParticleSettings trail;
    FIELDS(flight, iconBounce, trail)

    static const StarsData& Get() { return Assets::Load<StarsData>("data/experience_stars"); }
};

Object& BuildStar(Transform* parent) {
    return kit::Icon(parent, "icons/star", at::Sized(96, 96)).GetObject();
}

Object& BuildTrail(Transform* parent) {
    RectTransform& rect = kit::Box(parent, "Trail", at::Sized(0, 0));
    auto& trail = rect.GetObject().AddComponent<UIParticleTrail>();
    trail.targetRect = rect;
    // A pointer into the loaded asset, not a copy: the asset must outlive the trails. The same
    // goes for starsData in BuildStars.
    trail.settings = &StarsData::Get().trail;
    return rect.GetObject();
}

Object& BuildTrailParticle(Transform* parent) {
    Image& image = kit::Picture(parent, "", at::Sized(0, 0));
    image.GetObject().AddComponent<UIParticle>().image = image;
    return image.GetObject();
}

// Gives the layer the icon's own place in the bar, so the middle of the layer is where the icon
// sits. Both must be moved together.
ExperienceStarsManager& BuildStars(kit::Parent bar, Image& icon, const Place& iconPlace) {
    const Canvas& layer = widgets::TopCanvas(bar, "Stars", kStarsOrder);
    kit::Move(layer, iconPlace);
    auto& stars = layer.GetObject().AddComponent<ExperienceStarsManager>();
    stars.starsData = &StarsData::Get().flight;
    // The trails are added before the stars, and later siblings are drawn on top, so a star covers
    // its own trail.
    stars.particlesParent = kit::Box(layer, "Trails");
    stars.starsHolder = kit::Box(layer, "Flying Stars");
    stars.starIconTransform = icon.GetTransform();
    stars.starIconBounce = StarsData::Get().iconBounce;
    stars.starPrefab = ObjectTemplate("Experience Star", &BuildStar);
    stars.trailPrefab = ObjectTemplate("Star Trail", &BuildTrail);
    stars.particlePrefab = ObjectTemplate("Star Particle", &BuildTrailParticle);
    return stars;
}

}  // namespace

void BuildExperienceBar(const MenuParts& menu, ExperienceUIController& controller) {
    const widgets::SlicedBarParts bar =
        widgets::SlicedBar(menu.experienceBar, kit::Tone::Gold, at::Right(236, 0, 472, 62));
    controller.expProgressFillImage = bar.fill;
    controller.expProgressText = bar.label;

    RectTransform& behind = kit::Box(bar.fill.GetTransform().Parent(), "Back Fill");
    // Being the first sibling draws this fill behind the main one, so it shows where it is the
    // longer of the two.
    behind.SetAsFirstSibling();
    auto& backFill = behind.GetObject().AddComponent<SlicedFilledImage>(Sprite("ui/chip_plain"));
    // The bar is display only, so this image lets taps through.
    backFill.raycastTarget = false;
    backFill.SetPreserveBorder(true);
    controller.expProgressBackFillImage = backFill;

    const Place iconPlace = at::Left(48, 4, 108, 108);
    Image& star = kit::Icon(menu.experienceBar, "icons/star", iconPlace);
    controller.expLevelText = kit::Label(star, "", 42, at::Center(0, -6, 70, 56));
    controller.starsManager = BuildStars(menu.experienceBar, star, iconPlace);
}
