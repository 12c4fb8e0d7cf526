/*
 * Logs the exception now being handled but lets a FatalError carry on; call it only inside a catch
 * block, since it rethrows to learn the type.
 */
#include "engine/scene/errors.h"

#include "engine/scene/log.h"

void ReportCurrentException() {
    try {
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}
