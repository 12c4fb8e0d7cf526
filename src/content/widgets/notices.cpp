/*
 * Builds the toast and the system message, both of which start out of sight. Toast creates its
 * canvas at once and returns the LockbarNotify with its references filled in, while a ToastLook
 * beside it brings along the parts that the notify does not fade. The system message is registered
 * as a template and built by BuildSystemMessage when that template is used.
 */
#include "content/widgets/widgets.h"
#include "engine/scene/object_template.h"
#include "ui/notices/file_trouble_notice.h"
#include "ui/notices/system_message.h"

using namespace Corvane;

namespace widgets {

namespace {

constexpr float kToastDrift = 70.0f;  // canvas units

// A toast fades only its plain text and its background, and drifts by pixels. This takes its icon group and its shadow
// along, and keeps the drift the same on any screen.
class ToastLook : public Component {
public:
    ToastLook(LockbarNotify& shown, CanvasGroup& icons, CanvasGroup& shadow)
        : toast(shown), iconGroup(icons), shadowGroup(shadow) {}

    // The drift is worked out again on every enabling, so it follows a changed canvas scale: at a
    // scale of 1.5, 70 units become 105 pixels. Without a canvas above it, distanceMove keeps its
    // value.
    void OnEnable() override {
        if (const Canvas* canvas = Canvas::Of(GetTransform()))
            toast->distanceMove = kToastDrift * canvas->ScaleFactor();
    }
    // The background's alpha leads and the two groups copy it, late in the frame. The background
    // must therefore be set before the toast first shows.
    void OnLateFrame() override {
        iconGroup->SetAlpha(toast->background->Alpha());
        shadowGroup->SetAlpha(toast->background->Alpha());
    }

private:
    Ref<LockbarNotify> toast;
    Ref<CanvasGroup> iconGroup;
    Ref<CanvasGroup> shadowGroup;
};

Object& BuildSystemMessage(Transform* parent) {
    const Canvas& screen = kit::ScreenCanvas(parent, "System Message", kSystemMessageOrder);
    auto& layer = screen.GetObject().AddComponent<SystemMessage>();

    Image& message = kit::Named("Message", kit::Card(screen, at::Bottom(0, 520, 860, 140), kit::kCream));
    // Message and loading panel are hidden one by one, so either can show alone while the canvas
    // and its components stay active.
    layer.messagePanelRectTransform = RectOf(kit::Hidden(message));
    layer.messageText = kit::Paragraph(message, "", 48, at::Fill(36, 12, 36, 12));
    layer.messageText->raycastTarget = true;

    Image& shade = kit::Named("Loading Panel", kit::Backdrop(screen));
    layer.loadingPanelObject = kit::Hidden(shade).GetObject();
    Image& panel = kit::Panel(shade, at::Sized(720, 440));
    layer.loadingIconRectTransform = RectOf(kit::Icon(panel, "icons/refresh", at::Top(0, 160, 180, 180)));
    layer.loadingStatusText = kit::Label(panel, "Loading..", 52, at::BottomBand(100, 90, 40));
    screen.GetObject().AddComponent<FileTroubleNotice>();
    return screen.GetObject();
}

}  // namespace

LockbarNotify& Toast(kit::Parent parent, const Place& place) {
    Canvas& canvas = TopCanvas(parent, "Toast", kToastOrder);
    // The canvas comes full-size from TopCanvas, and the move shrinks it to the toast's place,
    // which the parts below then fill.
    kit::Move(kit::Hidden(canvas), place);
    auto& toast = canvas.GetObject().AddComponent<LockbarNotify>();
    // A dark rim sets the pale card off from whatever bright picture it shows over.
    Object& shadow = kit::Box(canvas, "Shadow", at::Fill(-12, -12, -12, -18)).GetObject();
    kit::Picture(shadow, "ui/card_plain", at::Fill(), kit::kInk.WithAlpha(0.8f)).raycastTarget = false;
    toast.background = kit::Card(canvas, at::Fill(), kit::kCream);
    toast.content = kit::Paragraph(canvas, "", 50, at::Fill(32, 10, 32, 10));

    Object& locked = kit::Hidden(kit::Box(canvas, "Lock Notice")).GetObject();
    kit::Icon(locked, "icons/lock", at::Center(-230, 0, 72, 72));
    kit::PlainLabel(locked, "Unlock at level", 46, at::Center(-10, 0, 340, 80));
    Image& chip = kit::Chip(locked, at::Center(222, 0, 104, 68));
    toast.iconContent = kit::PlainLabel(chip, "", 46, at::Fill(8), kit::kGold);
    // The whole group is the icon, so lock, caption and level chip are switched together. Only the
    // number in the chip is left to fill in.
    toast.icon = locked;

    // The groups are added here because each fades an object with all its children in one step.
    canvas.GetObject().AddComponent<ToastLook>(toast, locked.AddComponent<CanvasGroup>(),
                                               shadow.AddComponent<CanvasGroup>());
    return toast;
}

void RegisterSystemMessage() {
    ObjectTemplate::Register("System Message", &BuildSystemMessage);
}

}  // namespace widgets
