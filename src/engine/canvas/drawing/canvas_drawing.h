#pragma once

// Hooks the canvases into the drawn frame: those in the world among its transparent things, and the overlays on top.
// Further calls do nothing.
void InstallCanvasDrawing();
