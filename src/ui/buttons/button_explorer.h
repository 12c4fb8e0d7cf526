#pragma once

#include <string_view>

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "ui/buttons/button_base.h"

// A ButtonBase with a title, a background, an icon, a badge and a look for when it is off. All its parts are optional.
class ButtonExplorer : public ButtonBase {
public:
    enum class DisableType { NONE, COLOR, MASK, MATERIAL };

    Ref<Text> titleText;  // the first among its children unless linked
    Ref<Image> mainBg;    // likewise, its own object first
    Ref<Image> mainIcon;
    Ref<Object> notifyIcon;

    DisableType disableType = DisableType::NONE;
    Ref<Object> disableMask;
    Color disableColor;
    GraphicMaterial disableMat = GraphicMaterial::Grey;
    GraphicMaterial enableMat = GraphicMaterial::Default;

    void SetState(bool enable) override;

    void SetTitle(std::string_view title);
    void SetBackgroundSprite(Sprite sprite);
    void SetIconSprite(Sprite sprite);
    void SetIconStatus(bool isShown);
    // These two act on the background and the icon.
    void SetColor(Color color);
    void SetMaterial(bool enable);
    // An empty title leaves the badge's label as it is.
    void SetNoti(bool show, std::string_view notiTitle = {});

    void OnCreate() override;
};
