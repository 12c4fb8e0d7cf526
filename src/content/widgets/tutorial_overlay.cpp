/*
 * Builds the canvas of the step-by-step tutorials and fills in the references of its TutorialUI.
 * TutorialOverlay creates everything inside one Scene::Wire call: a full-screen button with the
 * shade, the dialog and the skip button under it, and beside it a pointer on a higher canvas. The
 * caller gets the TutorialUI, which keeps a pointer to the given register, so the register must
 * outlive it.
 */
#include "content/widgets/tutorial_overlay.h"

#include "content/widgets/widgets.h"
#include "engine/particles/effects.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "ui/tutorials/tutorial_pointer.h"

using namespace Halvek::Tutorial;

namespace widgets {

namespace {

constexpr int kPointerOrder = kHintOrder + 10;  // above the lifted target
constexpr float kHandSize = 210.0f;

void AddDialog(kit::Parent screen, TutorialUI& ui) {
    RectTransform& dialog = kit::Hidden(kit::Box(screen, "Dialog", at::Bottom(0, 400, 1000, 680)));
    ui._hideWhenShowTarget = {dialog.GetObject()};
    ui._characterConservations = {
        {CharacterTutorial::Scout, nullptr, kit::Icon(dialog, "portraits/scout", at::TopLeft(190, 250, 380, 500))},
        {CharacterTutorial::Bandit, nullptr, kit::Icon(dialog, "portraits/bandit", at::TopRight(190, 250, 380, 500))},
    };
    // Created after the portraits, so the box covers their lower part.
    Image& box = kit::Panel(dialog, at::BottomBand(150, 300), kit::kCream);
    ui._txtDescript = kit::Paragraph(box, "", 52, at::Fill(56, 48, 56, 40));
    ui._txtDescript->SetAlignment(Alignment::TopLeft);
}

TutorialPointer& AddPointer(kit::Parent overlay) {
    Canvas& layer = TopCanvas(overlay, "Pointer Layer", kPointerOrder);
    RectTransform& tip = kit::Hidden(kit::Box(layer, "Pointer", at::Sized(0, 0)));
    // The picture points up, with the fingertip left of its middle.
    RectTransform& turn = kit::Box(tip, "Turn", at::Sized(0, 0));
    // A turn of -90 is clockwise, so the upward finger points right while the tip itself is not
    // rotated. The offsets of 23.1 and -94.5 below keep the fingertip on the origin through any
    // turn.
    turn.SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    kit::Icon(turn, "icons/hand", at::Center(kHandSize * 0.11f, kHandSize * -0.45f, kHandSize, kHandSize));

    auto& pointer = tip.GetObject().AddComponent<TutorialPointer>();
    pointer._secondsForOneLength = 0.45f;
    pointer._distance = 0.25f;
    pointer.multiDistance = 0.8f;
    // Pulse and caption hang on the layer and not on the tip, so they do not turn with the hand.
    pointer.efx = kit::Hidden(Effects::Create("Pointer Pulse", &layer.GetTransform(), Effects::Start::WhenActivated));
    pointer.efx->useUnscaledTime = true;
    pointer.descriptionText = kit::Hidden(kit::Label(layer, "", 56, at::Sized(560, 80)));
    // The pivot lies 1.1 heights below the label's lower edge, so a label 80 high starts 88 units
    // above its position.
    RectOf(*pointer.descriptionText).SetPivot({0.5f, -1.1f});  // lifts it clear of a hand that comes from above
    return pointer;
}

}  // namespace

TutorialUI& TutorialOverlay(TutorialRegister& tutorials) {
    TutorialUI* ui = nullptr;
    // The callback captures locals by reference and the return dereferences ui, so both rely on
    // Wire running it before it returns.
    Scene::Wire([&] {
        Canvas& canvas = kit::ScreenCanvas(nullptr, "Tutorial", kHintOrder);
        ui = &canvas.GetObject().AddComponent<TutorialUI>();
        ui->_register = &tutorials;
        ui->_tutoCanvas = canvas;

        // What is under the screen button comes and goes with it, and passes its taps on to it.
        Image& screen = kit::Named("Screen", kit::Backdrop(canvas, kClear));
        ui->_btnScreen = screen.GetObject().AddComponent<Button>();
        ui->background = kit::Hidden(kit::Backdrop(screen, kit::kShade.WithAlpha(0.78f))).GetObject();
        AddDialog(screen, *ui);
        ui->_btnSkip = kit::Button(screen, "SKIP", kit::Tone::Navy, at::TopRight(160, 110, 240, 110));
        // The pointer's parent is the canvas and not the screen button, so it can show while that
        // button is switched off.
        ui->_pointer = AddPointer(canvas);
    });
    return *ui;
}

}  // namespace widgets
