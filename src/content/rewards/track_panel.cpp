#include "content/rewards/reward_screens.h"
#include "engine/canvas/rect_mask.h"
#include "menu/reveal/image_flip_effect.h"
#include "menu/track/experience_ui_controller.h"
#include "menu/track/progresson_level_ui.h"

using namespace Corvane;

namespace {

constexpr float kHeaderHeight = 138.0f;  // holds the banner and its tails, over the entries that scroll under it
constexpr float kRailWidth = 44.0f;
constexpr float kRoomBelowRail = 80.0f;
constexpr float kRoomAboveRail = 240.0f;
constexpr float kCardOffset = 304.0f;  // from the rail to a card's middle

struct EntryLook {
    std::string_view title;
    std::string_view picture;
    kit::Tone tone;
};

// Entries lie closer together than their cards are high, so the cards take turns on either side of the rail.
class AlternatingSide : public Component {
public:
    AlternatingSide(RectTransform& itsCard, RectTransform& itsArm) : card(itsCard), arm(itsArm) {}

    void OnStart() override {
        const float side = GetComponent<ProgressonLevelUi>()->ExpLevel->Level % 2 == 0 ? -1.0f : 1.0f;
        card->SetAnchoredPosition({side * kCardOffset, 0.0f});
        arm->SetAnchoredPosition({side * arm->Size().x / 2.0f, 0.0f});
    }

private:
    Ref<RectTransform> card;
    Ref<RectTransform> arm;
};

// Writes the entry's number on its star too, as the plate does that covers the star before the entry is reached, so
// that a track whose entries are all reached still says which is which.
class StarNumber : public Component {
public:
    explicit StarNumber(Text& itsLabel) : label(itsLabel) {}

    void OnStart() override { label->SetText(std::to_string(GetComponent<ProgressonLevelUi>()->ExpLevel->Level - 1)); }

private:
    Ref<Text> label;
};

// The disc on the rail: a star with the entry's number while the entry is on sale, under a plate with its number or a
// mark at other times.
void AddMilestone(ProgressonLevelUi& entry) {
    const Image& disc = kit::Picture(entry, "ui/circle", at::Sized(104, 104), kit::kCream);
    const Image& star = kit::Icon(disc, "icons/star", at::Center(0, 2, 84, 84));
    entry.GetObject().AddComponent<StarNumber>(kit::Label(star, "", 32, at::Center(0, -4, 50, 36)));
    const Image& plate = kit::Picture(entry, "ui/circle", at::Sized(104, 104), Color::Hex(0x5560B8));
    entry.Levelnum = plate.GetObject();
    entry.LevelText = kit::Label(plate, "", 52, at::Fill(14));
    const Image& mark = kit::Hidden(kit::Picture(plate, "ui/circle", at::Fill(), kit::kGreen));
    kit::Icon(mark, "icons/check", at::Fill(22));
    entry.LevelMark = mark.GetObject();
}

// One place shows, from back to front, a lock, the mark of a purchase, or the price.
Image& AddCard(ProgressonLevelUi& entry, const EntryLook& look) {
    Image& card = kit::Card(entry, at::Sized(428, 212), kit::kCream);
    PrizeTile(card, look.picture, look.tone, at::Left(98, 0, 160, 176));

    const Place offerPlace = at::BottomRight(128, 72, 220, 108);
    const Image& lock = kit::Picture(card, "ui/card_plain", offerPlace, Color::Hex(0xE6DAB8));
    kit::Icon(lock, "icons/lock", at::Sized(66, 66));

    const Image& bought = kit::Picture(card, "ui/card_plain", at::Fill(4), kit::kPanel.WithAlpha(0.35f));
    kit::Icon(kit::Picture(bought, "ui/card_plain", at::BottomRight(124, 68, 222, 110), Color::Hex(0x2F9A3F)),
              "icons/check", at::Sized(70, 70));
    entry.Black_Panel = bought.GetObject();
    entry.upgradeText = kit::PlainLabel(card, look.title, 40, at::TopRight(128, 50, 226, 56));

    entry.bayBtn = kit::Named("Buy", kit::Button(card, "", kit::Tone::Green, offerPlace));
    const kit::ButtonParts button = kit::PartsOf(*entry.bayBtn);
    kit::Move(button.label, at::Fill(76, 6, 16, 0));
    entry.priceText = button.label;
    entry.currencyIcon = kit::Icon(button.content, "icons/coin", at::Left(48, -2, 54, 54));
    return card;
}

ObjectTemplate EntryTemplate(EntryLook look, Ref<LockbarNotify> toast) {
    return {"Track Entry", [look, toast](Transform* parent) -> Object& {
                Object& root = kit::Box(parent, "Track Entry", at::Sized(kRailWidth, 0)).GetObject();
                auto& entry = root.AddComponent<ProgressonLevelUi>();
                entry.lockbar = toast;
                const Image& arm = kit::Picture(root, "", at::Sized(120, 14), kit::kInk);
                root.AddComponent<AlternatingSide>(RectOf(AddCard(entry, look)), RectOf(arm));
                AddMilestone(entry);
                return root;
            }};
}

// The track rises from the bottom of a view that scrolls. The controller gives it its length.
void AddRail(ExperienceUIController& controller, const RectTransform& body) {
    Object& view = kit::Box(body, "Track View", at::Fill(0, kHeaderHeight, 0, 0)).GetObject();
    view.AddComponent<Image>(Sprite(), kClear);  // catches a drag that starts between the cards
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;

    RectTransform& content = kit::Box(view, "Content", at::BottomBand(0, kRoomBelowRail + kRoomAboveRail));
    content.SetPivot({0.5f, 0.0f});
    scroll.content = content;
    controller.content = content;

    const RectTransform& span = kit::Box(content, "Span", at::Fill(0, kRoomAboveRail, 0, kRoomBelowRail));
    RectTransform& rail = kit::Box(span, "Rail", at::Sized(kRailWidth, 0));
    controller.BGFillImage = rail;
    kit::Picture(rail, "ui/card_plain", at::Fill(-7), kit::kInk);
    kit::Picture(rail, "ui/chip_plain", at::Fill(), kit::kPanel);

    auto& fill = kit::Box(rail, "Fill").GetObject().AddComponent<SlicedFilledImage>(Sprite("ui/chip_plain"));
    fill.raycastTarget = false;
    fill.SetColor(kit::kGold);
    fill.SetFillDirection(SlicedFilledImage::FillDirection::Up);
    fill.SetFillAmount(0.0f);
    controller.fullProgressFillImage = fill;

    kit::Icon(kit::Picture(rail, "ui/circle", at::Bottom(0, 0, 84, 84), kit::kCream), "icons/flag", at::Fill(17));
}

void AddHeader(const RectTransform& body) {
    const Image& band = kit::Backdrop(body, kit::kPanel);
    kit::Move(band, at::Fill());
    RectOf(band).SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 0.0f, kHeaderHeight);
    kit::Picture(band, "", at::TopBand(0, 6), kit::kInk);
    kit::Picture(band, "", at::BottomBand(0, 6), kit::kInk);
    // Its shadow falls on the entries as they pass under it.
    kit::Picture(band, "ui/fade", at::BottomBand(-30, 60), kit::kPanel).raycastTarget = false;
    kit::Ribbon(band, "REWARD TRACK", kit::Tone::Blue, at::Center(0, 10, 600, 118));
}

}  // namespace

void BuildTrackPanel(const MenuParts& menu) {
    auto& controller = menu.experienceBar.GetObject().AddComponent<ExperienceUIController>();
    menu.mainMenu.experienceUIController = controller;
    BuildExperienceBar(menu, controller);

    const RectTransform& body = SunburstBackdrop(menu.Panel(PanelManager::kTrackPanel), Color::Hex(0x4560C4));
    AddRail(controller, body);
    AddHeader(body);

    LockbarNotify& toast = ToastOverCards(menu);
    controller.CharacterUpglevelHolder = EntryTemplate({"Hero level", "portraits/scout_head", kit::Tone::Blue}, toast);
    controller.weaponUpglevelHolder = EntryTemplate({"Gun level", "weapons/minigun", kit::Tone::Green}, toast);
    controller.AbllityUpglevelHolder = EntryTemplate({"Abilities", "icons/storm", kit::Tone::Violet}, toast);
    controller.EquipUpglevelHolder = EntryTemplate({"Gear chest", "chests/wooden", kit::Tone::Gold}, toast);
    controller.checkMark = Sprite("icons/check");
    controller.PS = BuildRevealOverlay(menu);
}
