/*
 * Parses the arguments, then opens a window and registers the content there before loading scene
 * 0; without parsed options it ends early.
 */
#include "content/content.h"
#include "engine/device/application.h"
#include "engine/device/launch_options.h"
#include "engine/scene/scene.h"

int main(int argumentCount, char** arguments) {
    return Application::Main([&] {
        const auto options = LaunchOptions::Parse(argumentCount, arguments, "Brakkan, a top-down shooter.");
        if (!options) return;
        Application::RunInWindow(*options, [] {
            RegisterContent();
            Scene::Load(0);
        });
    });
}
