#pragma once

#include <string>

#include "engine/scene/component.h"

class CanvasGroup;
class CanvasScaler;
class Image;
class Text;

namespace Corvane {

// The loading screen. It stays over the first scene change, shows GameLoading's message, and fades away and destroys
// its object when the loading has finished.
class LoadingGraphics : public Component {
public:
    Ref<Text> loadingText;
    Ref<Image> backgroundImage;
    Ref<CanvasScaler> canvasScaler;
    Ref<CanvasGroup> artwork;  // optional: the title and whatever else fades with the background

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoading(float state, const std::string& message);
    void OnLoadingFinished();
};

}  // namespace Corvane
