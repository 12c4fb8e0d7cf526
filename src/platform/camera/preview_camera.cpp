/*
 * Runs camera visits as a chain of steps on one component. Focus queues a case; StartNextCase
 * blends to it, Arrive holds the view, and EndCase goes on to the next waiting case or blends
 * home, where Finish reports and gives movement back. The steps follow one another through
 * `nextStep`, which waits for the end of a blend or of the freeze time. Initialise has to run
 * before a preview is asked for.
 */
#include "platform/camera/preview_camera.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/camera/camera_controller.h"
#include "platform/controls/control.h"
#include "tween/tween.h"

namespace Corvane {
namespace {

// Also the floor for near points, whose blend time would otherwise come close to 0, which is a
// cut.
constexpr float kShortestMove = 0.4f;  // seconds

struct PreviewCase {
    Vector3 targetPosition = kZero;
    float freezeTime = 0.0f;
    SimpleCallback onStart;
    SimpleCallback onFocused;
    SimpleCallback onFreezeTimeEnded;
    SimpleCallback onFinished;
    float moveTime = kShortestMove;
};

// Lives on the marker that the preview camera follows, so a preview ends with its scene.
class Preview : public Component {
public:
    void Add(PreviewCase previewCase) {
        waitingCases.push_back(std::move(previewCase));
        // During a preview a new case just joins the queue, for EndCase or Finish to pick up.
        if (isActive) return;
        isActive = true;
        GetTransform().SetPosition(GameplayPosition());
        curvatureTarget->SetPosition(GameplayPosition());
        Control::DisableMovementControl();
        StartNextCase();
    }

    void Unfreeze() {
        // Does nothing for a case with a timed stay, or when called a second time.
        if (!std::exchange(isFrozen, false)) return;
        // On the way there, it ends on arrival.
        if (!CameraController::IsBlending()) return EndCase();
        // Arrive will read 0 here instead of the negative time and end the case at once.
        currentCase.freezeTime = 0.0f;
    }

    void Unload() {
        isFrozen = false;
        isActive = false;
        waitingCases.clear();
        finishedCases.clear();
        // A step left pending would go on with a case that has just been dropped.
        KillActive(nextStep);
        if (CameraController::IsBlending()) return AfterBlend(&Preview::ShowGameplay);
        ShowGameplay();
    }

    static Vector3 GameplayPosition() {
        return CameraController::GetCamera(CameraType::Gameplay)->Target()->Position();
    }

    Ref<VirtualCamera> previewCamera;
    Ref<Transform> curvatureTarget;
    bool isActive = false;
    bool isPaused = false;

private:
    // Needs a waiting case, as front() on an empty deque is undefined: Add has just queued one,
    // and EndCase and Finish test for it.
    void StartNextCase() {
        KillActive(nextStep);
        currentCase = std::move(waitingCases.front());
        waitingCases.pop_front();
        const float distance = Distance(GameplayPosition(), currentCase.targetPosition);
        // 100 units take 2.5 seconds; 8 units would take 0.2 and are raised to 0.4.
        currentCase.moveTime = std::max(distance / PreviewCamera::MOVEMENT_SPEED, kShortestMove);

        previewCamera->SetTarget(GetTransform());
        Blend(CameraType::Gameplay, CameraType::Preview);
        currentCase.onStart();
        isFrozen = currentCase.freezeTime < 0.0f;
        GetTransform().SetPosition(currentCase.targetPosition);
        AfterBlend(&Preview::Arrive);
    }

    void Arrive() {
        // Copied first, because `onFocused` may call Unfreeze, and EndCase may then have put the
        // next case into `currentCase`. The old negative time still makes this method return, so
        // the case is not ended twice.
        const float freezeTime = currentCase.freezeTime;
        currentCase.onFocused();
        if (!isActive || freezeTime < 0.0f) return;
        if (freezeTime == 0.0f) return EndCase();
        nextStep = Tween::DelayedCall(freezeTime, {this, &Preview::EndCase});
    }

    void EndCase() {
        if (!waitingCases.empty()) {
            // Its `onFinished` is owed until the view is back home.
            finishedCases.push_back(currentCase);
            return StartNextCase();
        }
        KillActive(nextStep);
        currentCase.onFreezeTimeEnded();
        Blend(CameraType::Preview, CameraType::Gameplay);
        AfterBlend(&Preview::Finish);
    }

    void Finish() {
        currentCase.onFinished();
        // The list is emptied before the loop, so a callback that changes it does not disturb the
        // iteration.
        for (const PreviewCase& finished : std::exchange(finishedCases, {})) finished.onFinished();
        // A callback may have asked for another point; with `isActive` still true, Add only queued
        // it.
        if (!waitingCases.empty()) return StartNextCase();
        isActive = false;
        Control::EnableMovementControl();
    }

    void ShowGameplay() { CameraController::EnableCamera(CameraType::Gameplay); }

    void Blend(CameraType from, CameraType to) const {
        CameraController::OverrideBlend(from, to, currentCase.moveTime, PreviewCamera::MOVEMENT_TWEEN);
        CameraController::EnableCamera(to);
    }

    void AfterBlend(void (Preview::*step)()) {
        const auto waitForCamera = [this](TweenCase& wait) {
            if (!previewCamera->IsBlending()) wait.Complete();
        };
        nextStep = Tween::DoWaitForCondition({this, waitForCamera}).OnComplete({this, step});
    }

    PreviewCase currentCase;
    std::deque<PreviewCase> waitingCases;
    std::vector<PreviewCase> finishedCases;
    bool isFrozen = false;
    TweenHandle nextStep;
};

Ref<Preview> preview;

}  // namespace

void PreviewCamera::Initialise() {
    preview = Object::Create("[PREVIEW CAMERA TARGET]").AddComponent<Preview>();
    preview->previewCamera = CameraController::GetCamera(CameraType::Preview);
    preview->curvatureTarget = Object::Create("[CURVATURE CUSTOM TARGET]").GetTransform();
}

void PreviewCamera::Focus(Vector3 targetPosition, float freezeTime, SimpleCallback onStart, SimpleCallback onFocused,
                          SimpleCallback onFreezeTimeEnded, SimpleCallback onFinished, bool debug) {
    // A refused call runs none of its callbacks.
    if (CameraController::IsBlending()) return;
    PreviewCase previewCase{
        targetPosition,       freezeTime, std::move(onStart), std::move(onFocused), std::move(onFreezeTimeEnded),
        std::move(onFinished)};
    if (!debug) return preview->Add(std::move(previewCase));

    previewCase.onStart();
    // This runs after Focus has returned, so it keeps its own copy of the case.
    const auto finish = [previewCase] {
        previewCase.onFocused();
        previewCase.onFreezeTimeEnded();
        previewCase.onFinished();
        Control::EnableMovementControl();
    };
    Tween::NextFrame(Unowned(finish), 1, true);
}

void PreviewCamera::Unfreeze() {
    preview->Unfreeze();
}

void PreviewCamera::Unload() {
    if (preview) preview->Unload();
}

bool PreviewCamera::IsActive() {
    return preview && preview->isActive;
}

void PreviewCamera::Pause() {
    preview->isPaused = true;
}

void PreviewCamera::Resume() {
    preview->isPaused = false;
}

bool PreviewCamera::IsPaused() {
    return preview && preview->isPaused;
}

void PreviewCamera::ResetTargetPosition() {
    SetTargetPosition(Preview::GameplayPosition());
}

void PreviewCamera::SetTargetPosition(Vector3 position) {
    preview->GetTransform().SetPosition(position);
}

}  // namespace Corvane
