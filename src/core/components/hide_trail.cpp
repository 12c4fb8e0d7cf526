#include "core/components/hide_trail.h"

#include "engine/render/ribbon_renderer.h"
#include "engine/scene/object.h"

void HideTrail::Init() {
    if (isInit) return;
    trail = GetComponent<TrailRenderer>();
    time = trail->time;
    isInit = true;
}

void HideTrail::Hide() {
    // An object that has never been active has had no OnCreate, which would then take -1 for the trail's length.
    Init();
    trail->Clear();
    trail->time = -1.0f;
}

void HideTrail::Show() {
    if (GetObject().IsActiveInHierarchy()) StartRoutine(ShowLater());
}

Routine HideTrail::ShowLater() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    if (isInit) trail->time = time;
}
