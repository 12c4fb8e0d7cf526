/*
 * Gives popups a common way to close and setters that can be chained. The close button, the tap
 * area and going back all lead through OnBack to the virtual Close. A direct Hide() skips both
 * close actions.
 */
#include "gear/screens/popups/base_popup.h"

void BasePopup::OnStart() {
    for (ButtonBase* button : {closeButton, closeTap}) {
        if (button) button->AddEvent({this, [this] { OnBack(); }});
    }
}

void BasePopup::OnShow(Callback<> onCompleted, bool instant) {
    FerrowFrame::OnShow(std::move(onCompleted), instant);
    // These resets run on each show, so a popup that is used again doesn't carry over the last
    // caller's texts or close action.
    SetTapState(true, true).SetCloseState(true, true);
    SetTile("", false).SetMessage("", false).SetCloseContent("", false);
    OnClose({});
}

GameSystem::Common::UI::Frame& BasePopup::OnBack() {
    // A second tap while the popup is going away is ignored, so the actions don't run twice.
    if (Showed()) Close();
    return *this;
}

void BasePopup::Close() {
    // Turns taps off but leaves the area visible while the popup hides.
    SetTapState(false, true);
    preCloseAction();
    Hide();
    closeAction();
}

BasePopup& BasePopup::OnClose(Callback<> action) {
    closeAction = std::move(action);
    return *this;
}

BasePopup& BasePopup::OnPreClose(Callback<> action) {
    preCloseAction = std::move(action);
    return *this;
}

BasePopup& BasePopup::SetCurrentNameFrame(std::string name) {
    nameFrame = std::move(name);
    return *this;
}

std::string BasePopup::GetCurrentNameFrame() const {
    return nameFrame.empty() ? FerrowFrame::GetCurrentNameFrame() : nameFrame;
}

BasePopup& BasePopup::SetLabel(Text* label, std::string_view text, bool show) {
    if (!label) return *this;
    label->SetText(text);
    label->SetActive(show);
    return *this;
}

BasePopup& BasePopup::SetButton(ButtonBase* button, bool interactable, bool show) {
    if (!button) return *this;
    button->SetState(interactable);
    button->SetActive(show);
    return *this;
}
