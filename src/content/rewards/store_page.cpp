#include <algorithm>

#include "content/controls/control_widgets.h"
#include "content/economy/economy_widgets.h"
#include "content/rewards/reward_screens.h"
#include "content/rewards/store_data.h"
#include "economy/rewards/currency_reward.h"
#include "economy/rewards/timer_rewards_holder.h"
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/rect_transform.h"
#include "menu/store/menu_store_button.h"
#include "menu/store/ui_store.h"

using namespace Corvane;

namespace {

constexpr float kPageWidth = 1020.0f;
constexpr float kBarHeight = 182.0f;
constexpr float kListTop = 218.0f;        // below the ribbon
constexpr float kOffersHeight = 1450.0f;  // the ribbon and the three offers, with a little to spare
constexpr float kOfferSpacing = 40.0f;
constexpr float kCardHeight = 360.0f;

// On a tall screen the ribbon and the offers stand in the middle of the room below the counters, rather than at its
// top with nothing under them; on a short one they take all of it, and the offers scroll.
// A taller screen makes each card taller by this share of what it adds, and each gap between two cards by this many
// units for each unit that it adds; the block of the title and the cards grows by enough for both.
constexpr float kCardGrowth = 0.6f;
constexpr float kGapGrowth = 0.1f;

class CenteredOffers : public Component {
public:
    explicit CenteredOffers(VerticalLayoutGroup& itsList) : list(itsList) {}

    void OnFrame() override {
        const float extra = kit::ExtraScreenHeight();
        if (const float gap = kOfferSpacing + kGapGrowth * extra; list->spacing != gap) {
            list->spacing = gap;
            Layout::MarkDirty(RectOf(*list));
        }
        // The three cards stretch, and the two gaps between them grow.
        const float growth =
            3.0f * kCardHeight * (kit::TallScreenFactor(kCardGrowth) - 1.0f) + 2.0f * kGapGrowth * extra;
        RectTransform& block = RectOf(*this);
        block.SetSize(kVertical, std::min(block.ParentRect()->Size().y, kOffersHeight + growth));
    }

private:
    Ref<VerticalLayoutGroup> list;
};

Place ButtonPlace() {
    return at::BottomRight(186, 112, 280, kit::kButtonHeight);  // the width that a countdown gives its button
}

// Builds the cards of the list, each with its reward and still without a way to pay.
struct OfferCards {
    const RectTransform& list;
    const CurrencyUIPanelSimple& coins;
    const CurrencyUIPanelSimple& resources;

    Object& Add(std::string name, const StoreData::Offer& offer, kit::Tone tone, std::string_view note) const {
        Object& card =
            kit::Named(std::move(name), kit::Panel(list, at::Sized(980, kCardHeight), kit::kCream)).GetObject();
        kit::StretchOnTallScreens(RectOf(card), kCardGrowth);
        const Image& picture = PrizeTile(card, offer.picture.Name(), tone, at::Left(182, 0, 296, 296));
        kit::PlainLabel(card, offer.title, 60, at::TopLeft(650, 72, 570, 76)).SetAlignment(Alignment::Left);
        kit::PlainLabel(card, note, 36, at::TopLeft(650, 132, 570, 48), kit::kLightPanel).SetAlignment(Alignment::Left);

        const CurrencyType type = offer.reward.GetCurrencyType();
        CurrencyReward::CurrencyData data;
        data.currencyType = type;
        data.amount = offer.reward.Amount();
        data.currencyImage = kit::Icon(card, "", at::BottomLeft(404, 112, 84, 84));
        data.amountText = kit::PlainLabel(card, "", 72, at::BottomLeft(550, 112, 190, 96));
        data.amountText->SetAlignment(Alignment::Left);
        data.formatTheNumber = true;

        auto& reward = card.AddComponent<CurrencyReward>();
        reward.currencies = {data};
        reward.spawnCurrencyCloud = true;
        reward.currencyCloudType = type;
        reward.currencyCloudSpawnPoint = RectOf(picture);
        reward.currencyCloudTargetPoint = RectOf(*(type == CurrencyType::Coins ? coins : resources).icon);
        return card;
    }
};

TimerRewardsHolder& AddFreeOffer(const OfferCards& cards, const StoreData::Offer& offer) {
    Object& card = cards.Add("Free Offer", offer, kit::Tone::Green, "A gift that keeps coming back");
    auto& holder = card.AddComponent<TimerRewardsHolder>();
    holder.saveID = offer.id;
    holder.timerDurationInMinutes = offer.minutes;
    holder.button = kit::Button(card, TimerRewardsHolder::DEFAULT_BUTTON_TEXT, kit::Tone::Green, ButtonPlace());
    holder.timerText = kit::PartsOf(*holder.button).label;
    return holder;
}

void AddVideoOffer(const OfferCards& cards, const StoreData::Offer& offer) {
    Object& card = cards.Add("Video Offer", offer, kit::Tone::Blue, "Yours for a short video");
    auto& holder = card.AddComponent<AdsRewardsHolder>();
    holder.rewardID = offer.id;
    holder.adsButton = BuildVideoButton(card, "GET", ButtonPlace());
}

void AddPricedOffer(const OfferCards& cards, const StoreData::Offer& offer) {
    Object& card = cards.Add("Priced Offer", offer, kit::Tone::Violet, "Finish your buildings sooner");
    auto& holder = card.AddComponent<CurrencyRewardsHolder>();
    holder.rewardID = offer.id;
    holder.price = offer.price;
    holder.currencyButton = BuildPriceButton(card, ButtonPlace(), kit::Tone::Gold);
}

// Whoever opens the store by gamepad can leave it the same way.
void LinkGamepad(const Button& tabButton, Button& closeButton) {
    tabButton.GetComponentInChildren<UIGamepadButton>(true)->buttonsToEnable = UIGamepadButtonTag::Store;
    AddGamepadBadge(closeButton, GamepadButtonType::B, UIGamepadButtonTag::Store).buttonsToDisable =
        UIGamepadButtonTag::Store;
}

}  // namespace

void BuildStorePage(const MenuParts& menu) {
    const auto [store, background, safeArea] = widgets::Page<UIStore>(menu.ui, "Store Page");
    kit::Backdrop(background, kit::kPanel);
    kit::Picture(background, "ui/rays", at::Sized(3000, 3000), kWhite.WithAlpha(0.1f));
    store.safeAreaTransform = safeArea;

    RectTransform& offers =
        kit::Box(kit::Box(safeArea, "Room", at::Fill(0, kBarHeight, 0, 0)), "Offers", at::MiddleBand(0, kOffersHeight));
    const ScrollRect& list = kit::ScrollColumn(offers, kOfferSpacing, at::Fill(0, kListTop, 0, 0));
    offers.GetObject().AddComponent<CenteredOffers>(*list.content->GetComponent<VerticalLayoutGroup>());
    list.content->GetComponent<SizeFitter>()->SetEnabled(false);  // the page sizes it
    store.content = list.content;
    store.layout = list.content->GetComponent<VerticalLayoutGroup>();
    store.layout->childAlignment = Alignment::Top;

    const RectTransform& bar = kit::Box(safeArea, "Top Bar", at::Top(0, 72, kPageWidth, 110));
    store.coinsUI = BuildCurrencyCounter(bar, CurrencyType::Coins, at::Left(150, 0, 250, 76));
    const auto& resources = BuildCurrencyCounter(bar, CurrencyType::BuildingResources, at::Left(435, 0, 230, 76));
    store.closeButton = kit::CloseButton(bar, at::Right(54, 0, 108, 108));
    kit::Ribbon(offers, "STORE", kit::Tone::Gold, at::Top(0, 88, 620, 150));

    const StoreData& data = StoreData::Get();
    const OfferCards cards{*list.content, *store.coinsUI, resources};
    store.freeCoinsButton = AddFreeOffer(cards, data.free);
    AddVideoOffer(cards, data.video);
    AddPricedOffer(cards, data.priced);

    LinkGamepad(*AddTabButton<Brakkan::MenuStoreButton>(menu, TabSlot::Store).button, *store.closeButton);
}
