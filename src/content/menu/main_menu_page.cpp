/*
 * Builds the main menu's page and gives later builders the places and icons they fill or aim at.
 * BuildMainMenu makes the page, then its helpers add the header, the home buttons, the sliding
 * panels, the top bar and the dialogs, storing in UIMainMenu the parts it works with. The order
 * matters: later siblings lie over earlier ones, and some steps read refs that earlier ones set.
 * EnergyManager must exist by then, as the Play button and the energy panel both use its instance.
 */
#include "content/controls/control_widgets.h"
#include "content/economy/economy_widgets.h"
#include "content/effects/floating_texts.h"
#include "content/menu/gamepad_handover.h"
#include "content/menu/menu_builders.h"
#include "economy/energy/energy_manager.h"
#include "engine/canvas/events/event_trigger.h"
#include "menu/city/builld_button.h"
#include "menu/settings/ui_settings.h"
#include "menu/strip/level_progression_panel.h"
#include "player/characters/characters_controller.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

constexpr float kHeaderWidth = 1020.0f;
constexpr float kHeaderBottom = 490.0f;  // from the top of the safe area

// Play and Build share this place and would cover each other, so Build starts out hidden.
Place MainButtonPlace() {
    return at::Bottom(0, 315, 580, kit::kMainButtonHeight);
}

// Play selects `oldCharacter`, so that follows what the player has chosen.
class CharacterChoice : public Component {
public:
    // The event tells of later choices, so the current character is taken first. Keep looks for
    // UIMainMenu on its own object, so this component has to sit on the page.
    void OnStart() override {
        Keep(CharactersController::SelectedCharacter());
        CharactersController::OnCharacterSelectedEvent.Add(this, &CharacterChoice::Keep);
    }

private:
    void Keep(CharacterData* character) { GetComponent<UIMainMenu>()->oldCharacter = character; }
};

// Gives the place of the experience bar.
RectTransform& AddHeader(UIMainMenu& page) {
    const RectTransform& safeArea = *page.safeAreaRectTransform;
    const Image& header = kit::Panel(safeArea, at::Top(0, 275, kHeaderWidth, 236));
    page.areaText = kit::Label(header, "", 68, at::Top(0, 54, 600, 84));
    page.levelProgressionPanel = BuildLevelStrip(header);

    const Image& power = kit::Picture(safeArea, "ui/panel_dark", at::Top(275, 442, 470, 70), kit::kPanel);
    kit::PlainLabel(power, "Recommended power", 32, at::Left(190, 0, 330, 50), kWhite);
    page.recomendedPowerText = kit::Label(power, "", 44, at::Right(66, 0, 100, 60), kit::kGold);

    return kit::Box(safeArea, "Experience Bar", at::Top(-250, 442, 520, 70));
}

void AddPlayButton(UIMainMenu& page) {
    Button& play = kit::Button(*page.MenuPanal, "PLAY", kit::Tone::Green, MainButtonPlace());
    play.onClick.Add(&page, [&page] { page.PlayButton(false); });
    AddGamepadBadge(play, GamepadButtonType::A, UIGamepadButtonTag::MainMenu);
    page.tapToPlayButton = play;

    const kit::ButtonParts parts = kit::PartsOf(play);
    page.PlayTextNormal = parts.label;
    // A second caption, to go with the energy card. It leaves 200 free on the right for the card,
    // whose left edge lies 125 + 80 = 205 in. Choosing between the two captions is left to the
    // page.
    page.PlayTextEnergy = kit::Label(parts.content, "PLAY", parts.label.FontSize(), at::Fill(30, 6, 200, 0));
    const Image& cost = kit::Card(parts.content, at::Right(125, -2, 160, 96), Color::Hex(0x2F9A3F));
    kit::Icon(cost, "icons/energy", at::Left(52, 0, 70, 70));
    kit::Label(cost, std::to_string(EnergyManager::Instance()->EnergyAdDelay), 58, at::Right(48, 0, 70, 80));
    page.IconEnergy = cost.GetObject();
}

void AddBuildButton(UIMainMenu& page) {
    Button& button = kit::Button(*page.safeAreaRectTransform, "BUILD", kit::Tone::Gold, MainButtonPlace());
    const kit::ButtonParts parts = kit::PartsOf(button);
    kit::Move(parts.label, at::Fill(160, 6, 40, 0));
    kit::Icon(parts.content, "icons/hammer", at::Left(110, 0, 110, 110));
    kit::Label(kit::Chip(button, at::TopRight(90, 4, 150, 56), kit::kBlue), "HOLD", 34, at::Fill());
    // Unlike Play, this hangs under the safe area and not under MenuPanal, so hiding that group
    // leaves Build as it is.
    page.Build_Btn = kit::Hidden(button).GetObject();

    auto& builder = page.Build_Btn->AddComponent<BuilldButton>();
    auto& trigger = page.Build_Btn->AddComponent<EventTrigger>();
    // Press and release make the same three calls in the same order; the flag tells them apart,
    // except for BuildBtnClick, which takes none and so runs twice per tap. Each listener copies
    // isHeld, since the loop variable is gone by the time an event comes.
    for (const bool isHeld : {true, false}) {
        const EventTriggerType type = isHeld ? EventTriggerType::PointerDown : EventTriggerType::PointerUp;
        trigger.On(type).Add(&builder, [&builder, isHeld](const PointerEvent&) {
            builder.On_BuildBtnClick(isHeld);
            builder.On_BuildBtnClick2(isHeld);
            UIMainMenu::Instance->BuildBtnClick();
        });
    }
}

// Gives the column of the side buttons.
RectTransform& AddHomeButtons(UIMainMenu& page) {
    const RectTransform& group = kit::Box(*page.safeAreaRectTransform, "Menu Buttons");
    // Has to be set before AddPlayButton, which puts its button in here.
    page.MenuPanal = group.GetObject();

    RectTransform& edges = kit::Box(group, "Edges", at::Fill(0, kHeaderBottom, 0, 0));
    RectTransform& tabs = kit::Box(edges, "Tab Buttons", at::TopBand(0, 640));
    tabs.SetPivot({0.5f, 1.0f});
    page.bottomPanelRectTransform = tabs;

    AddPlayButton(page);
    AddBuildButton(page);
    return kit::Box(edges, "Side Buttons");
}

struct CounterIcons {
    Image& coins;
    Image& resources;
};

CounterIcons AddTopBar(UIMainMenu& page) {
    const RectTransform& bar = kit::Box(*page.safeAreaRectTransform, "Top Bar", at::Top(0, 72, kHeaderWidth, 110));
    // The pieces are fitted to the bar's width of 1020: coins from 25 to 275, resources from 320
    // to 550, energy from 595 to 875 and settings from 912 to 1020. Widening one means moving its
    // neighbours.
    const auto& coins = BuildCurrencyCounter(bar, CurrencyType::Coins, at::Left(150, 0, 250, 76));
    const auto& resources = BuildCurrencyCounter(bar, CurrencyType::BuildingResources, at::Left(435, 0, 230, 76));
    const EnergyUI& energy = BuildEnergyCounter(bar, at::Left(735, 0, 280, 76));
    page.EnergyUipanel = energy.GetObject();
    page.EnergyRefillText = energy.refillTimerText->GetObject();

    Button& settings =
        kit::IconButton(bar, "Settings Button", "icons/settings", kit::Tone::Navy, at::Right(54, 0, 108, 108));
    settings.GetObject().AddComponent<SettingsPanelButton>();
    // Opening the settings this way takes the gamepad off the menu's buttons; the PageClosed
    // listener in BuildSettingsPage gives it back.
    AddGamepadBadge(settings, GamepadButtonType::Start, UIGamepadButtonTag::MainMenu).buttonsToDisable =
        UIGamepadButtonTag::MainMenu;
    page.settingsButton = settings;
    return {*coins.icon, *resources.icon};
}

void AddEnergyPanel(UIMainMenu& page, const RectTransform& dialogs) {
    const kit::DialogParts dialog = kit::Dialog(dialogs, "NO ENERGY", kit::Tone::Blue, {880.0f, 860.0f});
    // Hidden before it gets the handover, so that the gamepad changes hands when the panel is
    // shown and not while it is built.
    page.EnergyPanel = kit::Hidden(kit::Named("Energy Panel", dialog.root)).GetObject();
    page.EnergyPanel->AddComponent<GamepadHandover>();
    EnergyManager& energy = *EnergyManager::Instance();
    // The manager and the page refer to the same panel: its close button goes to the manager, its
    // video button to the page.
    energy.RewardPanal = page.EnergyPanel;

    kit::Rays(dialog.panel, at::Top(0, 290, 440, 440));
    kit::Icon(dialog.panel, "icons/energy", at::Top(0, 285, 260, 260));
    const Image& amount = kit::Card(dialog.panel, at::Top(130, 380, 130, 96), kit::kGreen);
    kit::Label(amount, "+", 64, at::Left(40, 0, 50, 80));
    page.EnergyAdText = kit::Label(amount, "", 64, at::Right(46, 0, 66, 80));
    kit::Paragraph(dialog.panel, "Energy comes back by itself. Watch a video to get some now.", 42,
                   at::Top(0, 550, 740, 130), kit::kCream);

    Button& watch = BuildVideoButton(dialog.panel, "GET ENERGY", at::Bottom(0, 125, 620, 150), kit::Tone::Green);
    watch.onClick.Add(&page, &UIMainMenu::EnergyGave);
    Button& close = kit::CloseButton(dialog.panel);
    close.onClick.Add(&energy, &EnergyManager::RewardPanalClose);
    AddGamepadBadge(watch, GamepadButtonType::X, UIGamepadButtonTag::Settings);
    AddGamepadBadge(close, GamepadButtonType::B, UIGamepadButtonTag::Settings);
}

}  // namespace

MenuParts BuildMainMenu(UIController& ui, const MenuStage& stage, Object& controllers) {
    MenuCamera& camera = stage.camera;
    const auto [page, background, safeArea] = widgets::Page<UIMainMenu>(ui, "Main Menu");
    page.safeAreaRectTransform = safeArea;
    camera.safeArea = safeArea;
    page.floatingTextController = AddFloatingTextController(controllers);
    page.GetObject().AddComponent<CharacterChoice>();

    RectTransform& experienceBar = AddHeader(page);
    RectTransform& sideButtons = AddHomeButtons(page);
    page.panelManager = BuildSlidingPanels(page);
    const CounterIcons icons = AddTopBar(page);
    // Made last, so that a dialog covers the sliding panels and the top bar, whose counters in
    // turn lie over the panels.
    RectTransform& dialogs = kit::Box(page, "Dialogs");
    AddEnergyPanel(page, dialogs);

    // Filled by position: swapping two neighbours of one type, such as the icons of coins and
    // resources, would still compile.
    return {ui,          page,    *page.panelManager, camera,         stage.stand, controllers, experienceBar,
            sideButtons, dialogs, icons.coins,        icons.resources};
}
