#include "content/scenes/scenes.h"
#include "core/startup/game_loading.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

void BuildMenuScene() {
    Object::Create("Main Camera").AddComponent<Camera>().backgroundColor = Color::Hex(0x8ED8F8);
    Corvane::GameLoading::MarkAsReadyToHide();
}
