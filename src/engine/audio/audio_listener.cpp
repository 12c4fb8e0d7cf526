/*
 * Keeps the enabled listeners in order of enabling, so that when the newest is disabled the one
 * before it takes over again.
 */
#include "engine/audio/audio_listener.h"

#include <vector>

namespace {

std::vector<AudioListener*>& EnabledListeners() {
    static auto* listeners = new std::vector<AudioListener*>;
    return *listeners;
}

}  // namespace

AudioListener* AudioListener::Current() {
    return EnabledListeners().empty() ? nullptr : EnabledListeners().back();
}

void AudioListener::OnEnable() {
    EnabledListeners().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(EnabledListeners(), this);
}
