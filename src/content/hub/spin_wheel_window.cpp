/*
 * Builds the lucky wheel's window and the colliders of its pegs and needle. BuildSpinWheelWindow
 * loads the rewards and the curve into a SpinWheelController, then BuildWheel adds the artwork:
 * segments and pegs hang from the disc and turn with it, while the needle and the cap hang from
 * the rim and stay behind. The controller gets links to the disc, to the segments in clockwise
 * order and to the needle's collider. SpinButtonLook polls the controller to grey out the button.
 */
#include "content/controls/control_widgets.h"
#include "content/economy/economy_widgets.h"
#include "content/hub/window_parts.h"
#include "economy/wheel/needle.h"
#include "economy/wheel/spin_wheel_controller.h"
#include "engine/physics/layers.h"
#include "engine/storage/assets.h"

using namespace Corvane;
using namespace Nimbrel;

namespace {

constexpr int kSegmentCount = 8;  // as wheel/disc is drawn
constexpr float kSegmentAngle = 360.0f / kSegmentCount;
constexpr float kPegDistance = 388.0f;  // from the axle
constexpr float kPegSize = 34.0f;
// The balance stands in the panel's top left corner, clear of the title and of the rim, which stands this much lower
// to make the room.
constexpr Vector2 kBalanceAt{-320.0f, 186.0f};
// The rim's middle is at 620 + 90 = 710 and its radius is 480, so its top is at 230, just under
// the balance, which ends at 186 + 38 = 224.
constexpr float kWheelDrop = 90.0f;

struct WheelSettings {
    std::vector<SpinWheelController::RewardItem> rewards;
    AnimationCurve curve;

    FIELDS(rewards, curve)

    void AfterRead(Archive& archive) const {
        archive.Require(rewards.size() == kSegmentCount, "8 rewards");
        archive.Require(curve.Evaluate(1.0f) >= 1.0f, "a curve that reaches 1 at time 1");
    }
};

// A frame at the axle whose up points that many degrees clockwise from the top.
RectTransform& Spoke(const Image& disc, std::string name, float degrees) {
    // The spoke has no size, so a child placed y units up from it is y units from the axle,
    // whatever the angle.
    RectTransform& spoke = kit::Box(disc, std::move(name), at::Sized(0, 0));
    // Positive angles turn anticlockwise, hence the minus: 90 degrees makes up point to the right.
    spoke.SetLocalEulerAngles({0.0f, 0.0f, -degrees});
    return spoke;
}

RewardItemComponent& BuildSegment(const Image& disc, float degrees) {
    const RectTransform& spoke = Spoke(disc, "Segment", degrees);
    auto& segment = spoke.GetObject().AddComponent<RewardItemComponent>();
    segment.CountText = kit::Label(spoke, "", 66, at::Center(0, 306, 200, 80));
    segment.Icon = kit::Icon(spoke, "", at::Center(0, 208, 112, 112));
    return segment;
}

// Pegs stand on the borders between segments: with 45 degrees to a segment, the one after segment
// 0 is at 22.5.
void BuildPeg(const Image& disc, float degrees) {
    const Place place = at::Center(0, kPegDistance, kPegSize, kPegSize);
    Object& peg = kit::Picture(Spoke(disc, "Peg", degrees), "ui/circle", place, kit::kCream).GetObject();
    peg.SetLayer(Layers::Number("UIBody"));
    peg.AddComponent<CircleCollider2D>(kPegSize * 0.5f);
}

// It turns about its picture's middle, and its tip hangs between the pegs.
Collider2D& BuildNeedle(const Image& rim) {
    Object& object = kit::Named("Needle", kit::Picture(rim, "wheel/needle", at::Center(0, 468, 110, 240))).GetObject();
    object.SetLayer(Layers::Number("UIBody"));
    object.AddComponent<Needle>().RectTransform = RectOf(object);
    // Measured up from the rim's middle, the box covers 358 to 468 and the pegs pass at 371 to
    // 405, so they cross it.
    auto& tip = object.AddComponent<BoxCollider2D>(Vector2(36.0f, 110.0f), Vector2(0.0f, -55.0f));
    tip.SetTrigger(true);
    // It starts switched off; the controller holds it as SpinWheelArrowCollider.
    tip.SetEnabled(false);
    return tip;
}

void BuildWheel(SpinWheelController& wheel, const Image& panel) {
    kit::Picture(panel, "wheel/stand", at::Top(0, 1090 + kWheelDrop, 520, 220));
    const Image& rim = kit::Picture(panel, "wheel/rim", at::Top(0, 620 + kWheelDrop, 960, 960));
    const Image& disc = kit::Named("Wheel", kit::Picture(rim, "wheel/disc", at::Sized(812, 812)));
    wheel.Wheel = disc.GetTransform();
    // Index 0 is at the top and the rest follow clockwise, index 2 at 90 degrees.
    for (int index = 0; index < kSegmentCount; ++index) {
        const float degrees = static_cast<float>(index) * kSegmentAngle;
        wheel.rewardItemComponents.emplace_back(BuildSegment(disc, degrees));
        BuildPeg(disc, degrees + kSegmentAngle * 0.5f);
    }
    kit::Picture(rim, "wheel/cap", at::Sized(180, 180));
    wheel.SpinWheelArrowCollider = BuildNeedle(rim);
}

// Greys the spin button out for as long as the wheel turns.
class SpinButtonLook : public Component {
public:
    explicit SpinButtonLook(SpinWheelController& watched) : wheel(watched) {}

    // Asked anew in each frame, so the button comes back however a spin ends. The component has to
    // sit on the button's own object for GetComponent to find it.
    void OnFrame() override { GetComponent<Button>()->SetInteractable(!wheel->IsSpinning()); }

private:
    Ref<SpinWheelController> wheel;
};

}  // namespace

SpinWheelController& BuildSpinWheelWindow(kit::Parent parent) {
    const auto [root, panel, close] =
        HubWindow(parent, "Spin Wheel", "LUCKY WHEEL", kit::Tone::Violet, {1000.0f, 1460.0f + kWheelDrop});
    const auto& settings = Assets::Load<WheelSettings>("data/spin_wheel");
    auto& wheel = root.AddComponent<SpinWheelController>();
    wheel.rewards = settings.rewards;
    wheel.Curve = settings.curve;
    close.onClick.Add(&wheel, &SpinWheelController::Close);
    BuildWheel(wheel, panel);

    Button& spin = BuildVideoButton(panel, "SPIN", at::Bottom(0, 132, 560, kit::kMainButtonHeight), kit::Tone::Green);
    spin.onClick.Add(&wheel, &SpinWheelController::TurnWheel);
    spin.GetObject().AddComponent<SpinButtonLook>(wheel);
    AddGamepadBadge(spin, GamepadButtonType::A, UIGamepadButtonTag::Settings);

    // Low enough to leave the winning segment in sight.
    AddPrizeDisplay(wheel, panel, "YOU WON", at::Top(0, 790 + kWheelDrop, 0, 0), kBalanceAt);
    return wheel;
}
