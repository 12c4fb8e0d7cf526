#pragma once

// Registers the worlds' gates ("desert/gate" and so on) and "Back Wall".
void RegisterRoomPieces();

// The trail of arrows that shows the way in the first level.
void BuildPathArrows();
