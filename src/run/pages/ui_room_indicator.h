#pragma once

#include "engine/scene/object.h"

namespace Corvane::Brakkan {

// The marker of one room on the in-run page.
class UIRoomIndicator : public Component {
public:
    Ref<Object> roomCompleteIndicator;

    void Init() { roomCompleteIndicator->SetActive(false); }
    void SetAsReached() { roomCompleteIndicator->SetActive(true); }
};

}  // namespace Corvane::Brakkan
