/*
 * Holds the frame's shown and paused flags and leaves the visible part to virtual hooks. Each
 * change sets its flags and raises their events first, then calls its hook, so listeners hear of
 * it before onCompleted runs.
 */
#include "ui/frames/frame.h"

#include "ui/frames/hud.h"

namespace GameSystem::Common::UI {

void Frame::Initialize(HUD& owner) {
    if (std::exchange(initialized, true)) return;
    hud = owner;
    // These two raise onHidden and onResumed before OnInitialize, though nothing has been shown
    // yet.
    SetShowed(false);
    SetPaused(false);
    OnInitialize(owner);
}

Frame& Frame::Show(Callback<> onCompleted, bool instant) {
    SetShowed(true);
    SetPaused(false);
    OnShow(std::move(onCompleted), instant);
    return *this;
}

Frame& Frame::Hide(Callback<> onCompleted, bool instant) {
    // The paused flag is left alone: a frame hidden while paused counts as paused until Show or
    // Resume.
    SetShowed(false);
    OnHide(std::move(onCompleted), instant);
    return *this;
}

Frame& Frame::Pause(Callback<> onCompleted, bool instant) {
    if (paused) return *this;
    SetPaused(true);
    OnPause(std::move(onCompleted), instant);
    return *this;
}

Frame& Frame::Resume(Callback<> onCompleted, bool instant) {
    if (!paused) return *this;
    SetPaused(false);
    OnResume(std::move(onCompleted), instant);
    return *this;
}

Frame& Frame::OnBack() {
    return Hide();
}

Frame& Frame::SetPreviousNameFrame(std::string name) {
    namePreviousFrame = std::move(name);
    return *this;
}

void Frame::OnShow(Callback<> onCompleted, bool /*instant*/) {
    SetActive(true);
    onCompleted();
}

void Frame::OnHide(Callback<> onCompleted, bool /*instant*/) {
    DeactivateThen(std::move(onCompleted))();
    RunOneShotHide();
}

Callback<> Frame::DeactivateThen(Callback<> onCompleted) {
    return {this, [this, onCompleted] {
                // Switched off first, so that onCompleted can show the frame again without this
                // undoing it.
                SetActive(false);
                onCompleted();
            }};
}

void Frame::SetShowed(bool value) {
    showed = value;
    (showed ? onShowed : onHidden)(*this);
}

void Frame::SetPaused(bool value) {
    paused = value;
    (paused ? onPaused : onResumed)(*this);
}

}  // namespace GameSystem::Common::UI
