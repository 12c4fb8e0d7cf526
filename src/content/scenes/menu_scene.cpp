#include "content/kit/theme.h"
#include "content/scenes/scenes.h"
#include "core/startup/game_loading.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

void BuildMenuScene() {
    Object::Create("Main Camera").AddComponent<Camera>().backgroundColor = kit::kSky;
    Corvane::GameLoading::MarkAsReadyToHide();
}
