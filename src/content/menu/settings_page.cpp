#include "content/controls/control_widgets.h"
#include "content/menu/menu_builders.h"
#include "menu/settings/gamepad_ui_settings.h"
#include "menu/settings/settings_links.h"
#include "menu/settings/settings_toggles.h"
#include "menu/store/ui_store.h"
#include "menu/upgrades/ui_character_suggestion.h"
#include "menu/upgrades/ui_characters_panel.h"
#include "menu/upgrades/ui_weapon_page.h"

using namespace Corvane;

namespace {

constexpr float kRowWidth = 820.0f;
constexpr float kAudioRowHeight = 250.0f;
constexpr float kRowHeight = 170.0f;

// A row with its card, icon, caption and switch. The switch is the element, so that the slider stays a control of its
// own.
template <class Toggle>
Toggle& AddToggleRow(kit::Parent list, std::string_view text, std::string_view icon, float height) {
    const RectTransform& row = kit::Box(list, std::string(text) + " Row", at::Sized(kRowWidth, height));
    row.GetObject().AddComponent<SettingsElementsGroup>();
    kit::Card(row, at::Fill(0, 10, 0, 10));
    Image& selection = kit::Picture(row, "ui/card_plain", at::Fill(6, 16, 6, 16));
    kit::Icon(row, icon, at::TopLeft(86, 85, 90, 90));
    kit::Label(row, text, 54, at::TopLeft(360, 85, 400, 80)).SetAlignment(Alignment::Left);

    Image& face = kit::Named(std::string(text) + " Toggle", kit::Icon(row, "", at::TopRight(130, 85, 190, 100)));
    auto& toggle = kit::MakeTappable(face).GetObject().AddComponent<Toggle>();
    toggle.imageRef = face;
    toggle.selectionImage = selection;
    toggle.activeSprite = Sprite("ui/switch_on");
    toggle.disableSprite = Sprite("ui/switch_off");
    return toggle;
}

void AddAudioRow(kit::Parent list, AudioType type, std::string_view icon) {
    auto& toggle = AddToggleRow<SettingsSoundToggleButton>(list, EnumName(type), icon, kAudioRowHeight);
    toggle.type = type;
    Slider& slider = kit::Slider(toggle.GetTransform().Parent(), kit::Tone::Blue, at::Bottom(0, 68, 720, 40));
    (type == AudioType::Music ? toggle.musicSlider : toggle.soundSlider) = slider;
}

// Rings a link while the gamepad is on it.
class SelectionRing : public Component {
public:
    Ref<Image> ring;

    void OnLateFrame() override { ring->SetActive(GetComponent<SettingsButtonBase>()->IsSelected()); }
};

template <class Link>
void AddLink(kit::Parent row, std::string_view text) {
    Object& button = kit::Button(row, text, kit::Tone::Blue, at::Sized(395, kit::kButtonHeight)).GetObject();
    button.AddComponent<Link>();
    button.AddComponent<SelectionRing>().ring = kit::Picture(button, "ui/card_highlight", at::Fill(-10));
}

// Its links hide themselves when the monetization settings give no address.
void AddLinkRow(kit::Parent list) {
    const auto& row = kit::Row(list, 30, at::Sized(kRowWidth, kRowHeight));
    row.GetObject().AddComponent<SettingsElementsGroup>();
    AddLink<SettingsPrivacyButton>(row, "Privacy");
    AddLink<SettingsTermsButton>(row, "Terms");
}

}  // namespace

void BuildSettingsPage(const MenuParts& menu) {
    const auto [page, background, safeArea] = widgets::Page<UISettings>(menu.ui, "Settings");
    page.GetObject().AddComponent<GamepadUISettings>();

    const kit::DialogParts dialog = kit::Dialog(background, "SETTINGS", kit::Tone::Blue, {920.0f, 900.0f});
    page.backgroundImage = dialog.backdrop;
    page.panelRectTransform = RectOf(dialog.panel);
    page.closeButton = kit::CloseButton(dialog.panel);
    AddGamepadBadge(*page.closeButton, GamepadButtonType::B, UIGamepadButtonTag::Settings);

    auto& list = kit::Column(dialog.panel, 0, at::Fill(0, 110, 0, 40));
    list.childAlignment = Alignment::Top;
    page.contentRectTransform = RectOf(list);
    AddAudioRow(list, AudioType::Music, "icons/music");
    AddAudioRow(list, AudioType::Sound, "icons/sound");
    AddToggleRow<SettingsHapticToggleButton>(list, "Vibration", "icons/vibration", kRowHeight);
    AddLinkRow(list);

    // However the page is closed, the gamepad goes back to the main menu, unless a finger or the mouse opened a page
    // over it while the settings slid away: the main menu's buttons would then open windows over that page.
    UIController::PageClosed.Add(&page, [](UIPage* /*page*/, std::type_index type) {
        const bool isMenuCovered = UIController::IsDisplayed<Brakkan::UICharactersPanel>() ||
                                   UIController::IsDisplayed<Brakkan::UIWeaponPage>() ||
                                   UIController::IsDisplayed<UIStore>() ||
                                   UIController::IsDisplayed<Brakkan::UICharacterSuggestion>();
        if (type == typeid(UISettings) && !isMenuCovered) UIGamepadButton::EnableTag(UIGamepadButtonTag::MainMenu);
    });
}
