#pragma once

// How a panel stack is used, and the kinds of data that a panel can be handed.

#include "ui/panels/ui_panels.h"

namespace Halvek::Common::UI::Example {

// Takes a number, a callback for when it is hidden, or both.
class ExamplePanel : public Panel {
public:
    struct Params {
        int number = 0;
        Callback<int> onHidden;  // is handed the number
    };

    int Number() const { return shown.number; }

    void Show(const std::any& data, bool isDuplicate) override;
    void Hide(const std::any& data) override;

private:
    Params shown;
};

// Shows that panel in each way.
class ExampleUIPanels : public UIPanels<ExampleUIPanels> {
public:
    void ShowWithoutData() { Show<ExamplePanel>(); }
    void ShowWithNumber(int number) { Show<ExamplePanel>(number); }
    void ShowWithCallback(const Callback<>& onHidden) { Show<ExamplePanel>(onHidden); }
    void ShowWithNumberCallback(const Callback<int>& onHidden) { Show<ExamplePanel>(onHidden); }
    void ShowWithParams(const ExamplePanel::Params& params) { Show<ExamplePanel>(params); }
};

}  // namespace Halvek::Common::UI::Example
