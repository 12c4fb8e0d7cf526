/*
 * Builds the quest window: a scrolling list with a prize card over it. BuildQuestWindow gives the
 * DataList an ObjectTemplate made from BuildQuestItem, so rows are described here but not created
 * here. BuildQuestItem lays out a row and links its pieces to a QuestItem, whose own methods
 * handle the taps on the row's two buttons.
 */
#include "economy/quests/quest_window.h"

#include "content/hub/hub.h"
#include "content/hub/window_parts.h"
#include "engine/canvas/layout/layout_element.h"

using namespace Nimbrel;

namespace {

constexpr Vector2 kRowSize{880.0f, 220.0f};
// A row is 880 units wide: the reward ends at 190, the text runs from 214 to 624 and the button
// starts at 646.
constexpr float kTextLeft = 214.0f;  // the description and the bar lie between the reward and the button
constexpr float kTextWidth = 410.0f;

// The bar and the "CLAIMED" mark are built for the same place and would overlap if shown together;
// QuestItem has a link to either.
void AddProgress(QuestItem& item) {
    const Place place = at::BottomLeft(kTextLeft + kTextWidth * 0.5f, 70, kTextWidth, 56);
    const kit::BarParts bar = kit::Bar(item, kit::Tone::Green, place);
    auto& slider = bar.frame.GetObject().AddComponent<Slider>();
    slider.fillRect = RectOf(bar.fill);
    // The slider is a display that cannot be dragged; white keeps its disabled state from tinting
    // it.
    slider.disabledTint = kWhite;
    slider.SetInteractable(false);

    item.ProgressBar = bar.frame.GetObject().AddComponent<ProgressBar>();
    item.ProgressBar->slider = slider;
    item.ProgressText = bar.label;

    const RectTransform& claimed = kit::Box(item, "Claimed", place);
    kit::Icon(claimed, "icons/check", at::Left(28, 0, 56, 56));
    kit::Label(claimed, "CLAIMED", 42, at::Fill(72, 0, 0, 0), kit::kGreen).SetAlignment(Alignment::Left);
    item.ClaimedLabel = claimed.GetObject();
}

// GO and CLAIM both go to this one spot, so the later one covers the other while both are shown.
Object& AddButton(QuestItem& item, std::string_view text, kit::Tone tone, void (QuestItem::*handler)()) {
    Button& button = kit::Button(item, text, tone, at::Right(130, 0, 208, 116));
    button.onClick.Add(&item, handler);
    return button.GetObject();
}

Object& BuildQuestItem(Transform* parent) {
    Object& root = kit::Box(parent, "Quest", at::Sized(kRowSize.x, kRowSize.y)).GetObject();
    auto& item = root.AddComponent<QuestItem>();
    item.BG = kit::Picture(root, "ui/button_cream", at::Fill());
    item.ClaimedColor = Color::Hex(0xA9B4D8);

    const Image& tile = kit::Tile(root, kit::Tone::Violet, at::Left(110, 6, 160, 160));
    item.RewardIcon = kit::Icon(tile, "", at::Center(0, 14, 104, 104));
    item.RewardCountText = kit::Label(tile, "", 42, at::BottomBand(32, 50, 12));
    item.DescriptionText =
        kit::PlainLabel(root, "", 42, at::TopLeft(kTextLeft + kTextWidth * 0.5f, 68, kTextWidth, 60));
    item.DescriptionText->SetAlignment(Alignment::Left);

    AddProgress(item);
    item.GoButton = AddButton(item, "GO", kit::Tone::Blue, &QuestItem::OnClickGoButton);
    item.ClaimButton = AddButton(item, "CLAIM", kit::Tone::Gold, &QuestItem::OnClickClaimButton);
    return root;
}

}  // namespace

QuestWindow& BuildQuestWindow(kit::Parent parent) {
    const HubWindowParts parts = HubWindow(parent, "Quests", "QUESTS", kit::Tone::Blue, {970.0f, 1130.0f});
    auto& window = parts.root.AddComponent<QuestWindow>();
    // The capture refers to the component and not to the local name, so it stays good after this
    // function returns, for as long as the component lives.
    parts.close.onClick.Add(&window, [&window] { window.SetActive(false); });

    Object& rows = kit::ScrollColumn(parts.panel, 20, at::Fill(20, 110, 20, 30)).content->GetObject();
    // WithContent gives a scroll view's content this fitter, which would go on fitting the height
    // to the children.
    Destroy(rows.GetComponent<SizeFitter>());  // the list sets its own height
    window.DataList = rows.AddComponent<DataList>();
    window.QuestItemPrefab = ObjectTemplate("Quest", &BuildQuestItem);

    const PrizePanelParts prize = PrizePanel(parts.panel, "WELL DONE", at::Sized(0, 0));
    window.RewardClaimingPanel = prize.root;
    window.RewardClaimingIcon = prize.icon;
    window.RewardClaimingCount = prize.count;
    return window;
}
