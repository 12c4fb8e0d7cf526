/*
 * Plays the gear and ship screens through tap scripts and direct button clicks, then reads the
 * inventory, slots, currencies and ships behind them. Open writes a save into the preferences,
 * starts the menu on it and goes to the gear tab, so it has to run before anything touches a panel
 * or popup; OpenShips builds on it. Tests that need other stored values or another device set them
 * before that call. Pieces are addressed by their place in the sorted inventory, so an index is
 * good only until the list changes.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "economy/currencies/currency_controller.h"
#include "economy/items/inventory.h"
#include "economy/items/item_database.h"
#include "economy/player_level/level_progress_data.h"
#include "engine/device/desktop_device.h"
#include "engine/scene/game_time.h"
#include "engine/scene/screen.h"
#include "engine/storage/preferences.h"
#include "gear/fusion/gear_upgrade_panels.h"
#include "gear/huds/panel_hud.h"
#include "gear/huds/popup_hud.h"
#include "gear/registry/game_resources.h"
#include "gear/screens/material_views.h"
#include "gear/screens/popups/assign_gear_popup.h"
#include "gear/screens/popups/gear_detail_item_popup.h"
#include "gear/screens/popups/gear_slot_item_detail_popup.h"
#include "gear/ship_screens/ship_evolution_popup.h"
#include "gear/ship_screens/ship_panel.h"
#include "gear/ships/ship_data.h"
#include "support/level_fixture.h"
#include "support/pointer.h"

using namespace Corvane;
using GearUI::Owned;

namespace {

constexpr int kRevolver = 2001;

// Doubled braces come out as single ones, and a bool prints as true or false, which is valid JSON.
// Key inc is left out, so loading has to cope without it.
std::string Piece(int id, int rank, bool isEquipped = false) {
    return fmt::format(R"({{"i":{},"lv":1,"r":{},"ss":[1],"ie":{},"gt":1}})", id, rank, isEquipped);
}

class GearScreens : public testing::Test {
protected:
    // Starts the game with these pieces, and goes to the gear screen.
    void Open(const std::vector<std::string>& pieces, int weaponSlotLevel = 0) {
        Preferences::SetInt("tutorial_played_main_play_button", 1);
        // Two pieces and level 3 give {"i":[first,second],"wsl":3}. This has to be stored before
        // StartMenu for the game to start from it.
        Preferences::SetString("git", fmt::format(R"({{"i":[{}],"wsl":{}}})", fmt::join(pieces, ","), weaponSlotLevel));
        StartMenu();
        // Starting from zero lets a test compare the coins with the exact price of a sale.
        CurrencyController::Set(CurrencyType::Coins, 0);
        Play("tap \"Gear Tab\" \n wait 1");
    }

    void OpenShips() {
        Open({Piece(kRevolver, 0)});
        Play("tap \"SHIP\" \n wait 0.5");
    }

    void Play(std::string_view script) { driver.Run(script); }

    // Opens the details of the piece at that place of the sorted inventory.
    static GearDetailItemPopup& Details(int index) {
        // Skips the tap on the grid, so a test can reach a piece whose name is shared by others.
        // An index past the end throws from at().
        GearDetailItemPopup& popup = *PopupHUD::Instance()->Show<GearDetailItemPopup>();
        popup.InitData(Owned().GearItems().at(index), nullptr);
        return popup;
    }

    static GearUpgradeItemContainer& Fusion() {
        return *PanelHUD::Instance()->GetFrame<GearUpgradePanel1>()->gearUpgradeItemContainer;
    }

    // Collected anew at each call, so the pointers match the list as it stands now.
    static std::vector<GearUpgradeItemItem*> Candidates() {
        return Fusion().container->GetObject().GetComponentsInChildren<GearUpgradeItemItem>();
    }

    // No frame passes between the clicks, so the second one arrives before a popup has had time to
    // fade. An action that must happen once has to guard itself.
    static void PressTwice(ButtonBase& button) {
        button.InvokeOnClick();
        button.InvokeOnClick();
    }

    // Refers to the shared ship record itself, so assigning to it replaces the ship for the whole
    // game.
    static ShipInfor& Ship(int id) { return *GameResources::Instance().GetShipData().GetShipInfor(id); }

    Drive::Driver driver;
};

}  // namespace

// The popup that a slot's Assign opens lies over the slot's popup and hides its close button, and its four rows of
// sockets fit in its view.
TEST_F(GearScreens, TheAssignPopupCoversTheSlotPopupAndShowsAllItsRows) {
    Open({Piece(kRevolver, 0), Piece(kRevolver, 1)});
    Play("tap \"Weapon Slot\" \n tap \"Assign\" \n wait 0.5");
    const auto screenRect = [](const Component& piece) {
        const auto corners = RectOf(piece).WorldCorners();
        // Corners 0 and 2 are diagonally opposite, which is enough to span the rectangle.
        return Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2]));
    };
    // Edges that touch still count as enclosed.
    const auto encloses = [](const Rect& outer, const Rect& inner) {
        return outer.x <= inner.x && outer.y <= inner.y && inner.Max().x <= outer.Max().x &&
               inner.Max().y <= outer.Max().y;
    };
    const AssignGearPopup& assign = *PopupHUD::Instance()->GetActiveFrame<AssignGearPopup>();
    const Transform& panel = *assign.GetTransform().Find("Panel");
    const auto& slotPopup = *PopupHUD::Instance()->GetActiveFrame<GearSlotItemDetailPopup>();
    EXPECT_TRUE(encloses(screenRect(panel), screenRect(*slotPopup.closeButton)));
    const Rect view = screenRect(assign.scrollRect->Viewport());
    const Transform& sockets = *assign.scrollRect->content->Find("Grid");
    // Twelve sockets in four rows make three to a row.
    EXPECT_EQ(sockets.ChildCount(), 12);
    for (const Transform* socket : sockets.Children()) EXPECT_TRUE(encloses(view, screenRect(*socket)));
}

TEST_F(GearScreens, EquippingReplacesThePieceInTheSlotOnceAPress) {
    Open({Piece(kRevolver, 1, true), Piece(kRevolver, 0)});
    // A copy of the list, so gear[0] and gear[1] go on meaning the same pieces whatever happens to
    // the inventory's own order.
    const GearList gear = Owned().GearItems();

    // The same button takes off a piece that is worn, as the next press shows. If both clicks
    // counted, the second would undo the first and the slot would end as it began.
    PressTwice(*Details(1).equipButton);
    EXPECT_EQ(Owned().WeaponrySlot().ItemEquip(), gear[1]);
    EXPECT_FALSE(gear[0]->IsEquiped());

    PressTwice(*Details(1).equipButton);
    EXPECT_EQ(Owned().WeaponrySlot().ItemEquip(), nullptr);
    EXPECT_FALSE(gear[1]->IsEquiped());
}

TEST_F(GearScreens, ASoldPiecePaysOnceAndCannotBeEquippedAsItsPopupFades) {
    Open({Piece(kRevolver, 1, true), Piece(kRevolver, 0)});
    GearDetailItemPopup& popup = Details(0);
    PressTwice(*popup.recycleButton);
    popup.equipButton->InvokeOnClick();

    // The price of one sale. A second click that went through would add to it.
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 160);
    EXPECT_EQ(Owned().GearItems().size(), 1U);
    // The sold piece was the worn one, so selling has to empty the slot, and the late click on
    // equip must not put the piece back.
    EXPECT_EQ(Owned().WeaponrySlot().ItemEquip(), nullptr);
}

TEST_F(GearScreens, FusionIsOfferedForThreeAlikeBelowTheTopRank) {
    Open({Piece(kRevolver, 4), Piece(kRevolver, 4), Piece(kRevolver, 4), Piece(kRevolver, 2), Piece(kRevolver, 2),
          Piece(2002, 1), Piece(kRevolver, 1), Piece(kRevolver, 1), Piece(kRevolver, 1)});
    // Index 0 has three alike but at the top rank, 3 has only one twin, and 5 shares its rank with
    // the others but not its id. Only 6 has two partners below the top rank.
    for (const auto& [index, isOffered] : {std::pair{0, false}, {3, false}, {5, false}, {6, true}}) {
        EXPECT_EQ(Details(index).fuseButton->GetObject().IsActiveSelf(), isOffered) << index;
    }

    // The popup of index 6 is still open from the last pass of the loop, so the candidates are its
    // two partners, 7 and 8, and not the piece itself.
    Play("tap \"FUSE\"");
    ASSERT_EQ(Candidates().size(), 2U);
    EXPECT_EQ(Candidates()[0]->Data(), Owned().GearItems()[7]);
    EXPECT_EQ(Candidates()[1]->Data(), Owned().GearItems()[8]);
}

TEST_F(GearScreens, FusingUsesUpTwoPiecesOnceAndTakesThemOutOfTheirSlot) {
    Open({Piece(kRevolver, 0), Piece(kRevolver, 0, true), Piece(kRevolver, 0), Piece(kRevolver, 0)});
    const GearList gear = Owned().GearItems();
    Details(0);
    // gear[0] is the piece to be raised, which leaves gear[1] to gear[3] as candidates 0 to 2. The
    // two rounds of taps take the first two of them, and with both places filled the third is
    // locked.
    Play("tap \"FUSE\" \n tap \"Candidate\" \n tap \"CHOOSE\"");
    Play("tap \"Candidate\" \n tap \"CHOOSE\"");
    EXPECT_FALSE(Candidates()[2]->selectButton->interactable);

    // A material that is given back opens the list again.
    Play("tap \"Second Material\"");
    EXPECT_FALSE(Fusion().upgradeButton->interactable);
    EXPECT_TRUE(Candidates()[2]->selectButton->interactable);
    // The second material was gear[2]. Giving it back and choosing the last candidate makes
    // gear[1] and gear[3] the ones that are used up.
    Candidates()[2]->chooseButton->InvokeOnClick();
    PressTwice(*Fusion().upgradeButton);

    EXPECT_EQ(Owned().GearItems(), (GearList{gear[0], gear[2]}));
    // Rank 1 and not 2, although the button was pressed twice. The new rank brings one more second
    // stat.
    EXPECT_EQ(gear[0]->CurrentRank(), 1);
    EXPECT_EQ(gear[0]->SecondStatIds().size(), 2U);
    // gear[1] was worn, so using it up also has to empty the slot.
    EXPECT_EQ(Owned().WeaponrySlot().ItemEquip(), nullptr);

    Play("tap \"Continue\" \n tap \"Gear Details/Close\" \n tap \"Weapon Slot\" \n tap \"Assign\"");
    // The list to assign from shows the two pieces that are left and none that were consumed.
    EXPECT_EQ(PopupHUD::Instance()->GetObject().GetComponentsInChildren<GearItemView>().size(), 2U);
}

TEST_F(GearScreens, LeavingAFusionByTheMenuKeepsThePiecesAndShowsGearGainedMeanwhile) {
    Open({Piece(kRevolver, 0), Piece(kRevolver, 0), Piece(kRevolver, 0)});
    Details(0);
    Play("tap \"FUSE\" \n tap \"Candidate\" \n tap \"CHOOSE\" \n tap \"Home Tab\" \n wait 1");
    // Added while another tab is open, so the grid has to pick it up on return; its rank is what
    // reads as ELITE.
    Owned().Add(2002, 3);

    Play("tap \"Gear Tab\" \n expect text \"ELITE\" \n tap \"Gear Grid/Rusty Revolver\" \n tap \"FUSE\"");
    EXPECT_EQ(Owned().GearItems().size(), 4U);
    // The material chosen before leaving must not turn up in the new fusion. It was never used,
    // which is why three pieces and the added one make four.
    EXPECT_FALSE(Fusion().gearItemSelectUpgrade->HasAnyItem());
}

TEST_F(GearScreens, ASaveOutsideTheTablesOpensEveryScreen) {
    const std::string odd = R"({"i":2002,"lv":-2147483648,"r":-3,"ss":[99,1,1,1,1,1,1],"gt":1})";
    Open({Piece(2999, 0, true), Piece(kRevolver, 77, true), odd, odd, odd}, 500);
    // Five pieces are owned but four are drawn: 2999 is not in the tables and gets no view.
    EXPECT_EQ(PanelHUD::Instance()->GetObject().GetComponentsInChildren<GearItemView>().size(), 4U);

    Play(R"(tap "Weapon Slot"
            expect text "20 / 20"
            expect no text "Enhance"
            tap "Slot Popup/Close"
            tap "Gear Grid/Rusty Revolver"
            expect text "Max rank"
            tap "SELL"
            tap "Gear Grid/Twin Barrel"
            expect text "???"
            tap "FUSE"
            tap "Candidate"
            tap "CHOOSE"
            tap "Candidate"
            tap "CHOOSE"
            tap "FUSE"
            tap "Continue"
            expect text "COMMON")");
    // Five pieces less one sold and two fused away leave the raised one and 2999, which is kept
    // although no screen shows it.
    EXPECT_EQ(Owned().GearItems().size(), 2U);
    EXPECT_NE(Owned().GetItem(2999), nullptr);
}

TEST_F(GearScreens, RandomTapsNeverLeaveASlotWithAPieceThatIsGone) {
    Open(std::vector(30, Piece(kRevolver, 0)));
    // Gives the taps coins to spend, so buttons with a price can act too.
    CurrencyController::Set(CurrencyType::Coins, 5000);
    const Transform& screens = *PanelHUD::Instance()->GetTransform().Parent();
    for (int tap = 0; tap < 400; ++tap) {
        // Asked for again before each tap, since the last one may have opened or closed something.
        // Controls outside the screens are dropped.
        std::vector<CanvasQueries::Control> controls = CanvasQueries::Controls();
        std::erase_if(controls,
                      [&](const auto& control) { return !control.object->GetTransform().IsChildOf(screens); });
        if (controls.empty()) {
            // Nothing can be tapped at the moment, so time is let pass. The pass still counts,
            // which keeps the loop finite.
            RunSeconds(0.5f);
            continue;
        }
        TapAt(controls[Random::Range(0, static_cast<int>(controls.size()))].tapPoint);
        const GearPtr& worn = Owned().WeaponrySlot().ItemEquip();
        ASSERT_TRUE(!worn || Owned().Holds(worn));
        // The marks on the pieces must agree with the slot: one marked piece if it is filled, none
        // if it is empty.
        ASSERT_EQ(std::ranges::count_if(Owned().GearItems(), &GearSoftData::IsEquiped), worn ? 1 : 0);
    }
}

TEST_F(GearScreens, GoingBackTwiceFromTheLastPanelSendsTheGameToTheBackground) {
    // Static because a local class cannot use the automatic variables of the function around it.
    static int leavings = 0;
    struct WatchedDevice : DesktopDevice {
        void MoveTaskToBack(bool /*nonRoot*/) override { ++leavings; }
    };
    Device::Replace(std::make_unique<WatchedDevice>());
    OpenShips();
    PanelHUD& panels = *PanelHUD::Instance();
    // With game time standing still, the wait below can only run out if it is measured in real
    // time.
    Time::SetScale(0.0f);

    panels.Back();  // closes the ships
    // The first press on the last panel only arms the exit. After 2.1 s it has lapsed, so the next
    // press is a first one again and just the one after it leaves.
    panels.Back();
    RunSeconds(2.1f);
    panels.Back();
    EXPECT_EQ(leavings, 0);
    panels.Back();
    EXPECT_EQ(leavings, 1);
    EXPECT_EQ(panels.GetActiveFrameCount(), 1);
}

TEST_F(GearScreens, AMaterialIsDescribedWithItsCount) {
    Open({Piece(kRevolver, 0)});
    const Item& gunpowder = *ItemDatabase::Find(ConstantItemID::WeaponryMatId);
    PopupHUD::Instance()->Show<GearMatrialDetailPopup>()->UpdateUI(gunpowder, 12);
    Play(
        "expect text \"Gunpowder\" \n expect text \"Quantity: 12\" \n tap \"Material Popup/Close\" \n expect no text "
        "\"Gunpowder\"");
}

TEST_F(GearScreens, AShipIsPaidForOnceAndOnlyWithEnoughItems) {
    OpenShips();
    // Replaces the shared record with a locked ship that costs 500 of item 2, so the sums do not
    // hang on the shipped prices. The panel is refreshed afterwards to show it.
    Ship(2) = FromJson<ShipInfor>(R"({"id": 2, "name": "Barge", "icon": "icons/ship", "unlocked": false,
                                      "levels": [{"Attack": 1, "HP": 1, "Price": {"i": 2, "a": 500}}]})");
    Inventory& items = GameResources::GetInventory();
    items.Add(ConstantItemID::GemId, 400);
    ShipPanel& panel = *PanelHUD::Instance()->GetFrame<ShipPanel>();
    panel.UpdateInforShip(2);

    Play("tap \"BUY\" \n expect text \"Insufficient Resources\"");
    EXPECT_FALSE(Ship(2).Unlocked());

    items.Add(ConstantItemID::GemId, 700);
    PressTwice(*panel.buyShipButton);
    EXPECT_TRUE(Ship(2).Unlocked());
    // 400 + 700 - 500 = 600. Paying twice would leave 100.
    EXPECT_EQ(items.GetItem(ConstantItemID::GemId)->Amount(), 600);
}

TEST_F(GearScreens, EnhancingAShipWaitsForThePlayerLevelAndThenOnlyGivesANotice) {
    // Stored before the game starts, because the player's level is taken from the save.
    Preferences::SetString("lp", R"({"cl":5})");
    OpenShips();
    Ship(1).SetCurrentLevel(5);
    Play("tap \"ENHANCE\" \n expect text \"Reach player level\" \n expect text \"7\" \n expect no text \"Enhance\"");

    // One level lower the demand on the player's level is met, so the button is there again, but
    // the price is not, and the ship has to stay where it is.
    Ship(1).SetCurrentLevel(4);
    Play("tap \"Enhance Popup/Close\" \n tap \"ENHANCE\" \n tap \"Enhance\" \n expect text \"Insufficient Resources\"");
    EXPECT_EQ(Ship(1).CurrentLevel(), 4);
}

TEST_F(GearScreens, ANewStageOfAShipIsCelebratedOnce) {
    OpenShips();
    // Levels count from zero, so 19 is the twentieth, the first of a new stage. The first opening
    // celebrates it, and the second has to go straight to the enhance popup.
    Ship(1).SetCurrentLevel(19);
    Play("tap \"ENHANCE\"");
    Play("expect text \"EVOLVED!\" \n tap \"Continue\" \n tap \"Enhance Popup/Close\" \n tap \"ENHANCE\"");
    EXPECT_TRUE(PopupHUD::Instance()->GetFrameOnTop<ShipEnhancePopup>());
}

TEST_F(GearScreens, TheShipsPictureStaysNearItsPlaceOverManyVisits) {
    OpenShips();
    const RectTransform& picture = RectOf(*PanelHUD::Instance()->GetFrame<ShipPanel>()->shipIcon);
    Play("wait 2 \n tap \"Back\" \n tap \"SHIP\" \n wait 2");
    const Vector2 earlier = picture.AnchoredPosition();
    RunSeconds(30.0f);
    // The picture has to have moved, or the limit on the next line would hold for one that stands
    // still.
    EXPECT_NE(picture.AnchoredPosition(), earlier);
    EXPECT_LT(Length(picture.AnchoredPosition() - earlier), 45.0f);
}

// On a taller screen the room that it adds goes to the sky above the ship, which stays over its card, also after the
// window has been resized.
TEST_F(GearScreens, TheShipStandsOverItsCardAtEveryShape) {
    OpenShips();
    ShipPanel& panel = *PanelHUD::Instance()->GetFrame<ShipPanel>();
    RectTransform& picture = RectOf(*panel.shipIcon);
    const RectTransform& card = *RectOf(*panel.shipNameText).ParentRect();
    for (const Vector2Int screen : {Vector2Int(540, 960), Vector2Int(540, 1260), Vector2Int(720, 960)}) {
        // Names the shape in a failure message as height and width in one number: 540 by 960 gives
        // 960540.
        SCOPED_TRACE(screen.y * 1000 + screen.x);
        Screen::SetSize(screen.x, screen.y);
        RunFrames(3);
        const float gap = picture.WorldCorners()[0].y - card.WorldCorners()[1].y;
        // Dividing by the root's scale turns the gap into canvas units, so one limit serves the
        // three window sizes.
        EXPECT_LT(gap / picture.Root().LocalScale().x, 220.0f);
    }
}
