#pragma once

#include <array>

#include "core/singletons/scene_singletons.h"

class RectTransform;
class Text;

namespace Halvek {

// A window over the game that shows the log, for a device without a terminal. It records while it is enabled.
class IngameConsole : public SingletonFreeAlive<IngameConsole> {
public:
    static constexpr float Margin = 20.0f;  // pixels around the window

    bool holdToShow = true;  // holding the pointer down for five seconds opens it

    void SetVisible(bool visible);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

protected:
    void OnAwake() override;

private:
    struct Entry {
        LogLevel type;
        std::string message;
    };

    // The button that shows or hides the lines of one log level.
    struct Filter {
        Ref<Text> label;
        int count = 0;
        bool isShown = true;
    };

    Text& AddButton(std::string_view text, int row, int column, int columns, Callback<> onClick);
    void BuildList();
    void Record(LogLevel type, std::string_view message);
    void Clear();
    void Toggle(bool& setting);
    void Redraw();
    std::string ListText() const;

    std::vector<Entry> entries;
    std::array<Filter, 3> filters;  // by log level
    bool collapse = false;          // a line that repeats is shown once
    bool isMinimized = false;       // only the title and the buttons are shown
    bool needsRedraw = true;
    float heldTime = 0.0f;  // real seconds

    Ref<RectTransform> window;
    Ref<RectTransform> list;
    Ref<Text> lines;
    Ref<Text> collapseLabel;
};

}  // namespace Halvek
