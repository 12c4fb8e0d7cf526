/*
 * Fills the rewards panel with a shelf of gear chests, a shelf of energy packs and a card that
 * gives coins for a video. The chests and packs are MultiAdUnlocker cards from one helper, and a
 * single GearClickClaimer keeps them by index. The claimer is therefore built before the shelves,
 * whose loops run over its arrays. All the cards share one toast. Gear from a chest goes to a tray
 * in a dialog, which shows itself while the tray has children.
 */
#include <fmt/format.h>

#include "content/economy/economy_widgets.h"
#include "content/rewards/reward_screens.h"
#include "content/rewards/store_data.h"
#include "economy/unlockers/coin_fly_to_ui.h"
#include "economy/unlockers/multi_ad_unlocker.h"
#include "economy/unlockers/rewarded_ad_realtime.h"
#include "menu/reveal/gear_click_claimer.h"

using namespace Corvane;

namespace {

constexpr float kShelfWidth = 1020.0f;
constexpr float kShelfHeight = 520.0f;
// The cards are 306 wide, which leaves 20 between them. Three of them reach 479 to either side of
// the middle, within the shelf's 510.
constexpr float kCardPitch = 326.0f;
constexpr int kFlyingCoinsOrder = 500;  // above the pages, below the hints

// The order follows the claimer's chest list, and each name needs a second picture ending in
// "_open". Both arrays are read with at(), so an index past the third throws.
constexpr std::array kChestPictures{"chests/wooden", "chests/steel", "chests/royal"};
constexpr std::array kTones{kit::Tone::Green, kit::Tone::Blue, kit::Tone::Violet};

// assets/data/chests.json.
struct ChestsData {
    std::vector<ClaimEntry> claimSequence;
    std::vector<ClaimEntry> ChestClaimlist;
    FIELDS(claimSequence, ChestClaimlist)
};

// Keeps a display up for as long as there is something on its tray.
class ShownWhileFilled : public Component {
public:
    ShownWhileFilled(Object& shown, Transform& watched) : display(shown), tray(watched) {}

    // Checks on each frame instead of being told, so whoever fills or empties the tray need not
    // know about the display.
    void OnFrame() override { display->SetActive(tray->ChildCount() > 0); }

private:
    Ref<Object> display;
    Ref<Transform> tray;
};

Object& BuildGearPicture(Transform* parent) {
    Image& frame = kit::Tile(parent, kit::Tone::Grey, at::Sized(220, 220));
    auto& look = frame.GetObject().AddComponent<GearPicture>();
    look.frame = frame;
    look.picture = kit::Icon(frame, "", at::Fill(26, 20, 26, 32));
    PopInWhenShown(frame);
    return frame.GetObject();
}

// The claimer sits with the menu's controllers and not in the panel, so hiding the panel does not
// deactivate it.
GearClickClaimer& BuildClaimer(const MenuParts& menu) {
    const auto& chests = Assets::Load<ChestsData>("data/chests");
    auto& claimer = menu.controllers.AddComponent<GearClickClaimer>();
    claimer.claimSequence = chests.claimSequence;
    claimer.ChestClaimlist = chests.ChestClaimlist;
    claimer.Gearimg = ObjectTemplate("Gear Picture", &BuildGearPicture);
    return claimer;
}

// Where the gear from a video chest is shown.
Transform& BuildGearTray(const MenuParts& menu) {
    const kit::DialogParts dialog = kit::Dialog(menu.dialogs, "NEW GEAR!", kit::Tone::Violet, {880.0f, 920.0f});
    // Three columns of 220 with gaps of 28 take 716 of the dialog's 880.
    GridLayoutGroup& tray = kit::Grid(dialog.panel, 3, Vector2(220.0f), 28, at::Fill(40, 120, 40, 50));
    tray.childAlignment = Alignment::Center;
    Object& display = kit::Hidden(kit::Named("Gear Tray", dialog.root)).GetObject();
    // The watcher must not sit on the display itself: an inactive object gets no frames, so once
    // hidden it could not show itself again.
    menu.dialogs.GetObject().AddComponent<ShownWhileFilled>(display, tray.GetTransform());
    return tray.GetTransform();
}

// `y` is the shelf's middle, measured down from the top of the column. At 466 a shelf covers 206
// to 726, and at 1008 it covers 748 to 1268, just above the coin card.
const Image& AddShelf(kit::Parent parent, std::string_view title, float y) {
    const Image& shelf = kit::Panel(parent, at::Top(0, y, kShelfWidth, kShelfHeight));
    kit::Label(shelf, title, 48, at::TopBand(50, 64, 40));
    return shelf;
}

MultiAdUnlocker& AddUnlocker(kit::Parent shelf, std::size_t index, std::string_view name, std::string_view picture,
                             std::string_view prize, LockbarNotify& toast) {
    // Indices 0, 1 and 2 give -326, 0 and 326. The cast comes before the subtraction because an
    // unsigned 0 minus 1 would wrap round to a huge number.
    const float x = kCardPitch * (static_cast<float>(index) - 1.0f);
    Image& card = kit::Card(shelf, at::Bottom(x, 230, 306, 412), kit::kCream);
    auto& unlocker =
        kit::Named(fmt::format("{} {}", name, index + 1), card).GetObject().AddComponent<MultiAdUnlocker>();
    unlocker.chestopenclose = PrizeTile(card, picture, kTones.at(index), at::Top(0, 122, 270, 208));
    // PrizeTile would make the picture about 154 wide, from the tile's shorter side. This enlarges
    // it to 176.
    kit::Move(*unlocker.chestopenclose, at::Center(0, 6, 176, 176));
    kit::PlainLabel(card, prize, 42, at::Top(0, 256, 270, 54));
    unlocker.watchAdButton = kit::Named("Watch", BuildVideoButton(card, "0/0", at::Bottom(0, 72, 270, 108)));
    // The button's own label doubles as the progress text, so its first text is there just to be
    // replaced.
    unlocker.progressText = kit::PartsOf(*unlocker.watchAdButton).label;
    unlocker.lockbar = toast;
    return unlocker;
}

void AddChests(kit::Parent shelf, GearClickClaimer& claimer, Transform& tray, LockbarNotify& toast) {
    for (std::size_t i = 0; i < claimer.chestAdUnlockers.size(); ++i) {
        // The amount comes from the claimer's own table, so the card promises what that table
        // says. The table needs an entry for each unlocker, or at() throws.
        const std::string prize = fmt::format("{} pieces", GearClickClaimer::kChestUnlocks.at(i).amount);
        MultiAdUnlocker& chest = AddUnlocker(shelf, i, "Chest", kChestPictures.at(i), prize, toast);
        chest.Ischest = true;
        chest.CLoseChest = Sprite(kChestPictures.at(i));
        chest.OpenChest = Sprite(fmt::format("{}_open", kChestPictures.at(i)));
        // Pictures placed under this tray bring up the dialog, through ShownWhileFilled.
        chest.POs = tray;
        claimer.chestAdUnlockers.at(i) = chest;
    }
}

void AddEnergyPacks(kit::Parent shelf, GearClickClaimer& claimer, LockbarNotify& toast) {
    for (std::size_t i = 0; i < claimer.EnergyAdUnlockers.size(); ++i) {
        const std::string prize = fmt::format("+{} energy", GearClickClaimer::kEnergyUnlocks.at(i).amount);
        MultiAdUnlocker& pack = AddUnlocker(shelf, i, "Energy", "", prize, toast);
        // Switches off the image alone. Its object must stay active, because the bolts are its
        // children and would vanish with it.
        pack.chestopenclose->SetEnabled(false);
        // One more bolt on each pack.
        const auto& bolts = kit::Row(*pack.chestopenclose, -90, at::Fill());
        // The first pack gets one bolt and the third gets three. At 150 wide with a spacing of -90
        // they overlap, each 60 further on, so three take 270.
        for (std::size_t bolt = 0; bolt <= i; ++bolt) kit::Icon(bolts, "icons/energy", at::Sized(150, 150));
        claimer.EnergyAdUnlockers.at(i) = pack;
    }
}

CoinFlyToUI& BuildCoinSpray(const MenuParts& menu) {
    Canvas& canvas = widgets::TopCanvas(menu.dialogs, "Flying Coins", kFlyingCoinsOrder);
    auto& spray = canvas.GetObject().AddComponent<CoinFlyToUI>();
    spray.canvas = canvas;
    // The coins head for the menu's own coin icon, which lies outside this canvas.
    spray.targetUI = menu.coinsIcon.GetTransform();
    spray.coinPrefab = ObjectTemplate("Flying Coin", [](Transform* parent) -> Object& {
        return kit::Icon(parent, "icons/coin", at::Sized(84, 84)).GetObject();
    });
    return spray;
}

void AddCoinButton(const MenuParts& menu, kit::Parent parent, LockbarNotify& toast) {
    const StoreData::VideoButton& data = StoreData::Get().videoButton;
    const Image& card = kit::Panel(parent, at::Top(0, 1410, kShelfWidth, 236), kit::kCream);
    PrizeTile(card, "icons/coins", kit::Tone::Gold, at::Left(122, 0, 188, 188));
    kit::PlainLabel(card, "FREE COINS", 46, at::Left(410, 46, 330, 64), kit::kLightPanel).SetAlignment(Alignment::Left);
    kit::PlainLabel(card, fmt::format("+{}", data.coins), 76, at::Left(410, -36, 330, 90))
        .SetAlignment(Alignment::Left);

    Button& button = BuildVideoButton(card, "Watch Ad", at::Right(236, 0, 410, kit::kButtonHeight), kit::Tone::Green);
    auto& video = button.GetObject().AddComponent<RewardedAdRealtime>();
    video.watchAdButton = button;
    // The label serves as the timer too, so the text given to the button does not have to stay.
    video.timerText = kit::PartsOf(button).label;
    video.coinFlyToUI = BuildCoinSpray(menu);
    video.lockbarNotify = toast;
    video.cooldownHours = data.cooldownHours;
    // The same number is printed on the card above, so a change in the data keeps the two in step.
    video.coinsAmount = data.coins;
}

}  // namespace

void BuildRewardsPanel(const MenuParts& menu) {
    const RectTransform& body = SunburstBackdrop(menu.Panel(PanelManager::kRewardsPanel), kit::kLightPanel);
    const RectTransform& column = kit::Box(body, "Rewards", at::Sized(kShelfWidth, 1600));
    LockbarNotify& toast = ToastOverCards(menu);
    GearClickClaimer& claimer = BuildClaimer(menu);

    kit::Ribbon(column, "REWARDS", kit::Tone::Violet, at::Top(0, 90, 620, 136));
    AddChests(AddShelf(column, "GEAR CHESTS", 466), claimer, BuildGearTray(menu), toast);
    AddEnergyPacks(AddShelf(column, "ENERGY PACKS", 1008), claimer, toast);
    AddCoinButton(menu, column, toast);

    // The column fills the room between the bars, which a taller screen makes taller by all that it adds.
    constexpr float kShare = kit::kLayoutHeight / 1600.0f;
    kit::StretchOnTallScreens(column, kShare);
    // Runs last because it goes through the children that the column has by now: the ribbon, both
    // shelves and the coin card. A piece added after it would keep its place while the others
    // spread out.
    for (const Transform* piece : column.Children()) kit::SpreadOnTallScreens(RectOf(piece->GetObject()), kShare);
}
