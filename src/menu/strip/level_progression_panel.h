#pragma once

#include <vector>

#include "engine/canvas/canvas_group.h"
#include "menu/strip/level_previews.h"
#include "tween/tween_handle.h"

namespace Corvane::Brakkan {

// One marker of the strip.
class PreviewCase {
public:
    explicit PreviewCase(Object& marker);

    RectTransform& GetRectTransform() const { return RectOf(*gameObject); }
    LevelPreviewBaseBehaviour& PreviewBehaviour() const { return *previewBehaviour; }
    void Reset() const { gameObject->SetActive(false); }

private:
    Ref<Object> gameObject;
    Ref<LevelPreviewBaseBehaviour> previewBehaviour;
};

// Shows the current world as a strip: its picture, a marker for each level with an arrow on the next one, and the
// picture of the world that follows. Its object also carries a CanvasGroup.
class LevelProgressionPanel : public Component {
public:
    Ref<Transform> levelPreviewContainer;
    Ref<Object> currentWorldObject;
    Ref<Image> currentWorldImage;
    Ref<Object> nextWorldObject;
    Ref<Image> nextWorldImage;
    Ref<RectTransform> arrowRectTransform;

    void Init();
    // Builds the strip from the save. A level whose type has no marker is left out.
    void LoadPanel();

    void Show() { FadeTo(1.0f); }
    void Hide() { FadeTo(0.0f); }

private:
    void AddMarker(Object& marker, int index, int currentIndex);
    void FadeTo(float alpha);

    std::vector<PreviewCase> previewCases;
    Ref<CanvasGroup> canvasGroup;
    TweenHandle fadeTweenCase;
};

}  // namespace Corvane::Brakkan
