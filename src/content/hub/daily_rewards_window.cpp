/*
 * Builds the daily rewards window, hidden until it is opened. BuildDailyRewardsWindow takes its
 * frame from HubWindow, loads the seven rewards and adds a tile per day, so that position i in
 * rewards and in rewardItemComponents both mean day i + 1. The DailyRewardItem of a tile keeps
 * links to its icon, its count and the two faces that mark a day. The prize display comes last,
 * since later children are drawn over earlier ones.
 */
#include <fmt/format.h>

#include "content/controls/control_widgets.h"
#include "content/hub/window_parts.h"
#include "economy/daily/daily_reward_item.h"
#include "engine/canvas/rect_mask.h"
#include "engine/storage/assets.h"

using namespace Corvane;
using namespace Nimbrel;

namespace {

// Two rows of three, and the last day across the width of a third.
constexpr int kDayCount = 7;
constexpr int kColumns = 3;
// Three tiles and two gaps are 3 x 276 + 2 x 24 = 876 units wide, which leaves 47 at either side
// of the 970 wide panel.
constexpr Vector2 kTileSize{276.0f, 300.0f};
constexpr float kGap = 24.0f;
constexpr Vector2 kBalanceAt{14.0f, 206.0f};  // between the line under the title and the tiles
constexpr float kFirstRowY = 416.0f;

struct DailyRewardList {
    std::vector<DailyRewardsWindow::RewardData> rewards;

    FIELDS(rewards)

    void AfterRead(Archive& archive) const {
        // The loop below runs to kDayCount whatever the list holds, so the length is checked
        // first.
        archive.Require(rewards.size() == kDayCount, "7 rewards");
        for (int i = 0; i < kDayCount; ++i) archive.Require(rewards[i].day == i + 1, "the days 1 to 7 in order");
    }
};

// y is the middle of a tile, measured down from the panel's top. Index 4 is in row 1 and column 1,
// so it stands at x 0 and y 416 + 324 = 740.
Place TilePlace(int index, bool isWide) {
    const int row = index / kColumns;
    const float y = kFirstRowY + static_cast<float>(row) * (kTileSize.y + kGap);
    // Index 6 would fall in the left column; the wide tile ignores the column and is centred, at y
    // 1064.
    if (isWide) return at::Top(0, y, kColumns * (kTileSize.x + kGap) - kGap, kTileSize.y);
    return at::Top(static_cast<float>(index % kColumns - 1) * (kTileSize.x + kGap), y, kTileSize.x, kTileSize.y);
}

Object& BuildReachedFace(const Image& tile) {
    const Image& face = kit::Tile(tile, kit::Tone::Green, at::Fill());
    RectTransform& window = kit::Box(face, "Glow", at::Fill(14, 14, 14, 26));
    // The rays are 1.3 times as wide as the tile, 359 units for one of 276, so they have to be cut
    // off inside the face's border.
    window.GetObject().AddComponent<RectMask>();
    const float size = RectOf(tile).Size().x * 1.3f;
    kit::Rays(window, at::Sized(size, size), kWhite.WithAlpha(0.45f));
    return face.GetObject();
}

Object& BuildTickMark(const Image& tile) {
    const Image& shade = kit::Picture(tile, "ui/card_plain", at::Fill(2), kit::kInk.WithAlpha(0.62f));
    const Image& disc = kit::Picture(shade, "ui/circle", at::Center(0, 0, 132, 132), kit::kGreen);
    kit::Icon(disc, "icons/check", at::Fill(24));
    return shade.GetObject();
}

DailyRewardItem& BuildTile(const Image& panel, int index) {
    const bool isLast = index == kDayCount - 1;
    const std::string name = fmt::format("DAY {}", index + 1);
    Image& tile = kit::Tile(panel, isLast ? kit::Tone::Gold : kit::Tone::Blue, TilePlace(index, isLast));
    auto& item = kit::Named(name, tile).GetObject().AddComponent<DailyRewardItem>();
    item.GreenPanel = BuildReachedFace(tile);

    item.DayPanel = kit::Chip(tile, at::Top(0, 46, 170, 56), kWhite);
    kit::PlainLabel(*item.DayPanel, name, 36, at::Fill(10, 4, 10, 2));
    if (isLast) {
        kit::Picture(tile, "ui/glow", at::Center(-250, 6, 330, 270), kit::kCream);
        item.Icon = kit::Icon(tile, "", at::Center(-250, 6, 230, 230));
        item.CountText = kit::Label(tile, "", 110, at::Center(120, -18, 420, 130));
        kit::Picture(tile, "ui/sparkle", at::Center(350, 70, 70, 70));
        kit::Picture(tile, "ui/sparkle", at::Center(384, 6, 38, 38));
    } else {
        item.Icon = kit::Icon(tile, "", at::Top(0, 148, 132, 132));
        item.CountText = kit::Label(tile, "", 54, at::BottomBand(56, 66, 20));
    }
    // Its dark shade has to lie over the icon and the count, so it is built after them.
    item.TickMark = BuildTickMark(tile);
    return item;
}

}  // namespace

DailyRewardsWindow& BuildDailyRewardsWindow(kit::Parent parent) {
    const auto [root, panel, close] =
        HubWindow(parent, "Daily Rewards", "DAILY REWARDS", kit::Tone::Violet, {970.0f, 1486.0f});
    auto& window = root.AddComponent<DailyRewardsWindow>();
    window.rewards = Assets::Load<DailyRewardList>("data/daily_rewards").rewards;
    close.onClick.Add(&window, &DailyRewardsWindow::OnClickCloseButton);

    kit::PlainLabel(panel, "A new gift for every day you come back", 38, at::TopBand(122, 50, 60), kit::kMuted);
    for (int index = 0; index < kDayCount; ++index) window.rewardItemComponents.emplace_back(BuildTile(panel, index));

    Button& claim = kit::Button(panel, "CLAIM", kit::Tone::Gold, at::Bottom(0, 138, 560, kit::kMainButtonHeight));
    claim.onClick.Add(&window, &DailyRewardsWindow::OnClickClaimButton);
    AddGamepadBadge(claim, GamepadButtonType::A, UIGamepadButtonTag::Settings);
    window.ClaimButton = claim;

    AddPrizeDisplay(window, panel, "YOU GOT", at::Top(0, 756, 0, 0), kBalanceAt);
    return window;
}
