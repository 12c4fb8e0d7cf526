/*
 * Builds one motion sequence out of the stages a subclass names and bars closing until that
 * sequence has ended. ResetStages() puts the groups back at the start, scaled to nothing, and must
 * come before PlayStages(). Hiding resets too, so the next showing starts afresh.
 */
#include "gear/screens/staged_frame.h"

void StagedFrame::OnCreate() {
    AllowClosing(false);
    closeButton->AddEvent({this, [this] { OnBack(); }});
}

GameSystem::Common::UI::Frame& StagedFrame::OnBack() {
    if (Showed()) Close();
    return *this;
}

void StagedFrame::OnHide(Callback<> onCompleted, bool instant) {
    FerrowFrame::OnHide(std::move(onCompleted), instant);
    ResetStages();
}

void StagedFrame::ResetStages() {
    // Killed first, or the old run would go on moving the groups and could allow closing in its
    // last step.
    sequence.Kill();
    for (const Stage& stage : Stages()) {
        stage.group.SetLocalPosition(appearPoint->LocalPosition());
        stage.group.SetLocalScale(0.0f);
    }
    statsTrans->SetLocalScale(0.0f);
    AllowClosing(false);
}

void StagedFrame::PlayStages() {
    const MotionSequence steps = Motion::Sequence();
    for (const Stage& stage : Stages()) {
        steps.Then(Grow(stage.group)).Then(Motion::LocalMove(stage.group, stage.place.LocalPosition(), timeMove));
    }
    sequence = steps.Then(Grow(*statsTrans)).ThenCall({this, [this] { AllowClosing(true); }});
}

Motion StagedFrame::Grow(Transform& group) const {
    return Motion::Scale(group, 1.0f, timeAppear).SetEase(MotionEase::Linear);
}

void StagedFrame::AllowClosing(bool isAllowed) {
    tabtoHideGO->SetActive(isAllowed);
    closeButton->SetState(isAllowed);
}
