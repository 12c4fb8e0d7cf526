/*
 * Builds the main menu's two columns of captioned buttons, side buttons on the left and tabs on
 * the right. Both take their heights from FromTop, so equal rows line up across the screen. A side
 * button's row follows from how many exist already, a tab's from its slot. LinkTabButton needs the
 * finished button, so BuildTabButton comes first.
 */
#include "content/controls/control_widgets.h"
#include "content/menu/menu_parts.h"

using namespace Corvane;

namespace {

constexpr float kButtonSize = 140.0f;
constexpr float kFromEdge = 108.0f;
constexpr float kFirstFromTop = 122.0f;
constexpr float kPitch = 205.0f;

struct TabLook {
    std::string_view text;
    std::string_view icon;
    Color color;
    GamepadButtonType gamepadButton;
};

const TabLook& LookOf(TabSlot slot) {
    // Indexed by TabSlot's value, so the order must match that enum.
    static constexpr std::array<TabLook, 3> kLooks{{
        {"Characters", "portraits/scout_head", Color::Hex(0x55B8FF), GamepadButtonType::X},
        {"Weapons", "weapons/minigun", Color::Hex(0x55B8FF), GamepadButtonType::Y},
        {"Store", "icons/store", kit::kGold, GamepadButtonType::Select},
    }};
    return kLooks.at(static_cast<std::size_t>(slot));
}

float FromTop(int row) {
    // Rows lie at 122, 327 and 532. The pitch leaves 65 units between two faces, of which the
    // caption takes 31.
    return kFirstFromTop + kPitch * static_cast<float>(row);
}

Button& CaptionedButton(kit::Parent parent, std::string_view text, std::string_view icon, kit::Tone tone,
                        const Place& place) {
    Button& button = kit::IconButton(parent, std::string(text), icon, tone, place);
    kit::Label(button, text, 35, at::Bottom(0, -8, 200, 46));
    return button;
}

}  // namespace

Button& AddSideButton(const MenuParts& menu, std::string_view text, std::string_view icon, kit::Tone tone) {
    // Counted before the new button is added, so the first gets row 0. Any other child of
    // sideButtons would take up a row too.
    const float y = FromTop(menu.sideButtons.ChildCount());
    return CaptionedButton(menu.sideButtons, text, icon, tone, at::TopLeft(kFromEdge, y, kButtonSize, kButtonSize));
}

Button& BuildTabButton(const MenuParts& menu, TabSlot slot) {
    const TabLook& look = LookOf(slot);
    const Place place = at::TopRight(kFromEdge, FromTop(static_cast<int>(slot)), kButtonSize, kButtonSize);
    // The tab gives the pale face its colour.
    Button& button =
        CaptionedButton(*menu.mainMenu.bottomPanelRectTransform, look.text, look.icon, kit::Tone::Cream, place);
    // Replaces the cream face that IconButton was given, since a white one takes on the tab's
    // colours unchanged.
    button.GetImage()->SetSprite(Sprite("ui/button_white"));
    kit::Badge(button);
    AddGamepadBadge(button, look.gamepadButton, UIGamepadButtonTag::MainMenu).buttonsToDisable =
        UIGamepadButtonTag::MainMenu;
    return button;
}

void LinkTabButton(Brakkan::MenuPanelButton& tab, TabSlot slot) {
    tab.button = tab.GetComponent<Button>();
    tab.tabImage = tab.button->GetImage();
    // Looks for the child that kit::Badge made, so the tab must sit on the button's own object and
    // the name must stay the same.
    tab.notificationObject = tab.GetTransform().Find("Badge")->GetObject();
    tab.defaultColor = LookOf(slot).color;
    tab.notificationColor = Color::Hex(0x6BE36B);
    tab.disabledColor = kit::kGrey;
}
