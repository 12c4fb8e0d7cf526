#include "core/startup/bootstrap.h"

#include "core/analytics/tracking.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"

namespace Halvek {

void Bootstrap::AfterRead(Archive& /*archive*/) const {
    if (useTargetFPS) Screen::SetTargetFrameRate(targetFPS);
    Logs::Settings::LogEnable = logEnable;
}

void Bootstrap::AssignStart() const {
    if (preloadAnalytics) Tracking::Instance().Preload();
}

void ApiBootstrap::OnCreate() {
    GetObject().KeepAcrossScenes();
    if (preloadAnalytics) Tracking::Instance().Preload();
}

}  // namespace Halvek
