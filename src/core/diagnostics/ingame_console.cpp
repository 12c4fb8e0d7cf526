/*
 * Shows the log in an overlay built from code. Record stores messages as they arrive, whether or
 * not the window is visible, and marks the view as stale. The buttons change the entries or a
 * setting and set the same mark. OnFrame then rebuilds the labels and the text in one go, and only
 * while the window is shown. OnAwake has to run before any of this, as it creates the window and
 * labels that the other methods use.
 */
#include "core/diagnostics/ingame_console.h"

#include "core/diagnostics/debug_canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/rect_mask.h"
#include "engine/input/pointers.h"
#include "engine/scene/game_time.h"

namespace Halvek {

namespace {

constexpr float kHoldTime = 5.0f;    // seconds
constexpr float kRowHeight = 44.0f;  // pixels; the title and two rows of buttons are above the list
constexpr float kGap = 2.0f;
constexpr Color kSwitchedOff{0.5f, 0.5f, 0.5f, 1.0f};
constexpr std::array<std::string_view, 3> kLevelNames{"NORMAL", "WARNING", "ERROR"};

// Cells hang from the top edge of the window and share its width equally. Row 1, column 1 of 4
// spans 0.25 to 0.5 of the width and lies 46 to 86 pixels below the top, which leaves 40 pixels
// after the gaps.
void PlaceCell(RectTransform& cell, int row, int column, int columns) {
    const float share = 1.0f / static_cast<float>(columns);
    const float left = static_cast<float>(column) * share;
    const float top = static_cast<float>(-row) * kRowHeight;
    cell.SetAnchors({left, 1.0f}, {left + share, 1.0f});
    cell.SetOffsets({kGap, top - kRowHeight + kGap}, {-kGap, top - kGap});
}

}  // namespace

void IngameConsole::OnAwake() {
    window = DebugCanvas::AddBox(DebugCanvas::Create(GetTransform()), "Console");
    window->Stretch(Margin);

    RectTransform& title = RectOf(DebugCanvas::AddPlate(*window, "Title"));
    PlaceCell(title, 0, 0, 1);
    DebugCanvas::AddLabel(title, "CONSOLE");

    AddButton("CLEAR", 1, 0, 4, {this, &IngameConsole::Clear});
    collapseLabel = AddButton(" COLLAPSE", 1, 1, 4, {this, [this] { Toggle(collapse); }});
    AddButton("HIDE", 1, 2, 4, {this, [this] { SetVisible(false); }});
    AddButton("MINIMIZE", 1, 3, 4, {this, [this] { Toggle(isMinimized); }});
    for (int level = 0; level < 3; ++level) {
        // The level is captured by value, as the loop variable is gone by the time of a click. It
        // also indexes kLevelNames and filters, so their order must match the values of LogLevel.
        const Callback<> toggle(this, [this, level] { Toggle(filters[level].isShown); });
        filters[level].label = AddButton(kLevelNames[level], 2, level, 3, toggle);
    }

    BuildList();
    SetVisible(false);
}

Text& IngameConsole::AddButton(std::string_view text, int row, int column, int columns, Callback<> onClick) {
    RectTransform& face = RectOf(DebugCanvas::AddPlate(*window, std::string(text)));
    PlaceCell(face, row, column, columns);
    face.GetObject().AddComponent<Button>().onClick.Add(std::move(onClick));
    return DebugCanvas::AddLabel(face, text);
}

void IngameConsole::BuildList() {
    list = RectOf(DebugCanvas::AddPlate(*window, "Lines"));
    // The top edge is 134 pixels down: three rows of 44 and a gap of 2.
    list->SetOffsets({kGap, 0.0f}, {-kGap, -3.0f * kRowHeight - kGap});
    list->GetObject().AddComponent<RectMask>();

    lines = DebugCanvas::AddLabel(*list, "");
    lines->SetAlignment(Alignment::TopLeft);
    lines->SetShrinkToFit(0.0f);
    lines->SetWrap(true);
    RectTransform& content = RectOf(*lines);
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // With the pivot on the top edge the text grows downwards when Redraw changes its height.
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({-Margin, 0.0f});

    auto& scroll = list->GetObject().AddComponent<ScrollRect>();
    scroll.content = content;
    scroll.horizontal = false;
}

void IngameConsole::SetVisible(bool visible) {
    // Only the window is switched, not this object, so OnFrame and Record keep working while the
    // console is hidden.
    window->SetActive(visible);
}

void IngameConsole::OnEnable() {
    // Messages logged while this component is disabled are not recorded.
    Log::AddListener({this, &IngameConsole::Record});
}

void IngameConsole::OnDisable() {
    Log::RemoveListeners(this);
}

void IngameConsole::OnFrame() {
    // Letting go resets the time to zero, so separate touches do not add up. Unscaled time lets
    // the hold work while the game is paused.
    heldTime = holdToShow && Pointers::IsAnyHeld() ? heldTime + Time::UnscaledDelta() : 0.0f;
    if (heldTime >= kHoldTime) SetVisible(true);
    // The window is tested first, so that a redraw asked for while it is hidden stays pending
    // until it is shown.
    if (window->GetObject().IsActiveSelf() && std::exchange(needsRedraw, false)) Redraw();
}

void IngameConsole::Record(LogLevel type, std::string_view message) {
    entries.push_back({type, std::string(message)});
    // Every message is counted, including those that a filter or collapsing leaves out of the
    // list.
    ++filters[static_cast<std::size_t>(type)].count;
    needsRedraw = true;
}

void IngameConsole::Clear() {
    entries.clear();
    for (Filter& filter : filters) filter.count = 0;
    needsRedraw = true;
}

void IngameConsole::Toggle(bool& setting) {
    setting = !setting;
    needsRedraw = true;
}

void IngameConsole::Redraw() {
    collapseLabel->SetColor(collapse ? kWhite : kSwitchedOff);
    for (std::size_t level = 0; level < filters.size(); ++level) {
        const Filter& filter = filters[level];
        filter.label->SetText(fmt::format(" {} ({})", kLevelNames[level], filter.count));
        filter.label->SetColor(filter.isShown ? kWhite : kSwitchedOff);
    }

    list->SetActive(!isMinimized);
    lines->SetText(ListText());
    // The content is at least as tall as the list, and longer text makes it taller, which gives
    // the scroll rect something to scroll.
    RectOf(*lines).SetSize(kVertical, std::max(lines->PreferredHeight(), list->Size().y));
}

std::string IngameConsole::ListText() const {
    std::string text;
    const Entry* previous = nullptr;
    for (const Entry& entry : entries) {
        const auto level = static_cast<std::size_t>(entry.type);
        // The comparison is with the last entry listed, not the last one recorded. With collapse
        // on, A, A, B, A gives A, B, A; if B's level is hidden, only one A is left.
        const bool isRepeat = previous && previous->type == entry.type && previous->message == entry.message;
        if (!filters[level].isShown || (collapse && isRepeat)) continue;
        text += fmt::format("{0}: {1}\n", kLevelNames[level], entry.message);
        previous = &entry;
    }
    return text;
}

}  // namespace Halvek
