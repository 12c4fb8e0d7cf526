#pragma once

#include "gear/screens/gear_ui.h"

// A popup that is closed by its button, by a tap beside it or by going back. Showing it clears its texts and its close
// action, so set them afterwards. All its parts are optional.
//
//     hud.Show<BasePopup>()->SetTile("Sold", true).OnClose({this, &Shop::Refresh});
class BasePopup : public FerrowFrame {
public:
    Ref<Text> tileText;
    Ref<Text> messageText;
    Ref<ButtonBase> closeTap;
    Ref<ButtonBase> closeButton;
    Ref<Text> closeText;

    BasePopup& SetTile(std::string_view text, bool show) { return SetLabel(tileText, text, show); }
    BasePopup& SetMessage(std::string_view text, bool show) { return SetLabel(messageText, text, show); }
    BasePopup& SetCloseContent(std::string_view text, bool show) { return SetLabel(closeText, text, show); }
    BasePopup& SetTapState(bool interactable, bool show) { return SetButton(closeTap, interactable, show); }
    BasePopup& SetCloseState(bool interactable, bool show) { return SetButton(closeButton, interactable, show); }
    // After it has hidden, and just before.
    BasePopup& OnClose(Callback<> action);
    BasePopup& OnPreClose(Callback<> action);

    BasePopup& SetCurrentNameFrame(std::string name);
    std::string GetCurrentNameFrame() const override;

    Frame& OnBack() override;
    void OnStart() override;

protected:
    virtual void Close();
    void OnShow(Callback<> onCompleted, bool instant) override;

private:
    BasePopup& SetLabel(Text* label, std::string_view text, bool show);
    BasePopup& SetButton(ButtonBase* button, bool interactable, bool show);

    Callback<> closeAction;
    Callback<> preCloseAction;
    std::string nameFrame;
};
