/*
 * Gathers whatever data the panel is handed into one Params, and calls the stored callback on
 * hiding.
 */
#include "ui/panels/example_panels.h"

namespace Halvek::Common::UI::Example {

void ExamplePanel::Show(const std::any& data, bool isDuplicate) {
    Panel::Show(data, isDuplicate);
    // A cast to another type gives null, so at most one of these applies. Empty data leaves the
    // earlier number in place.
    if (const auto* params = std::any_cast<Params>(&data)) shown = *params;
    if (const auto* number = std::any_cast<int>(&data)) shown.number = *number;
    if (const auto* callback = std::any_cast<Callback<int>>(&data)) shown.onHidden = *callback;
    if (const auto* callback = std::any_cast<Callback<>>(&data)) {
        shown.onHidden = Unowned([plain = *callback](int /*number*/) { plain(); });
    }
}

void ExamplePanel::Hide(const std::any& data) {
    Panel::Hide(data);
    // The callback is taken out before it is called, so a second Hide does not call it again.
    std::exchange(shown.onHidden, {})(shown.number);
}

}  // namespace Halvek::Common::UI::Example
