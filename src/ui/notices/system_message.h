#pragma once

#include <string_view>

#include "core/startup/initializer_init_module.h"
#include "engine/canvas/rect_transform.h"
#include "tween/tween_handle.h"

class Text;

namespace Corvane {

// The message layer above every scene: a floating line of text, and a panel that blocks the screen while something
// loads. It is made once at start-up, and works at time scale 0.
class SystemMessage : public Component, public ISystemMessage {
public:
    Ref<RectTransform> messagePanelRectTransform;
    Ref<Text> messageText;
    Ref<Object> loadingPanelObject;
    Ref<Text> loadingStatusText;
    Ref<RectTransform> loadingIconRectTransform;

    // Replaces the message that is showing. It is dropped while the loading panel is up.
    static void ShowMessage(std::string_view message, float duration = 2.0f);
    // Dismisses the message early.
    static void OnPanelClick();

    static void ShowLoadingPanel();
    static void ChangeLoadingMessage(std::string_view message);
    static void HideLoadingPanel();
    // While it is, messages are dropped.
    static bool IsLoadingPanelUp() { return floatingMessage && floatingMessage->isLoadingActive; }

    void OnStart() override;
    void OnFrame() override;

private:
    void FadeMessageOut(float seconds, float delay);
    void HideMessage() { messagePanelRectTransform->SetActive(false); }
    void KeepClearOfHint();

    static inline Ref<SystemMessage> floatingMessage;

    TweenHandle animationTweenCase;
    Ref<CanvasGroup> messagePanelCanvasGroup;
    Vector2 restingPosition{0.0f};  // of the message panel, where it stands unless a hint is in the way
    bool isLoadingActive = false;
};

}  // namespace Corvane
