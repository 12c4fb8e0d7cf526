#pragma once

#include "platform/camera/camera_controller.h"

// The Game scene's real camera, the two virtual cameras and the sun, as assets/data/camera.json
// sets them. The caller initialises the controller and gives the gameplay camera its target.
Corvane::CameraController& BuildCameraRig();
