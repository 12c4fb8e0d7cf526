#pragma once

#include "ui/tutorials/tutorial_ui.h"

namespace widgets {

// The canvas on which step-by-step tutorials play, with its speakers, dialog box and pointer. One for each scene.
Halvek::Tutorial::TutorialUI& TutorialOverlay(Halvek::Tutorial::TutorialRegister& tutorials);

}  // namespace widgets
