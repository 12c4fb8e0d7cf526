/*
 * Runs a tutorial step by step. ShowTutorial sets the current tutorial and step index, then
 * ShowDescription starts the typing, the target's highlight and the tinting of speakers. Clicks
 * meet in ClickEvent, which completes the text, moves to the next step or finishes. The typing
 * routine and the clicks share _isDoneShowText, which decides whether a tap completes the text or
 * advances. CurDescription reads the current tutorial, so ShowTutorial has to come before whatever
 * uses it.
 */
#include "ui/tutorials/tutorial_ui.h"

#include <algorithm>

#include "core/logging/logs.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_time.h"
#include "ui/tutorials/tutorial_pointer.h"

namespace Halvek::Tutorial {

namespace {

constexpr float kSecondsPerCharacter = 0.02f;
constexpr float kSlowestRememberedScale = 0.5f;
constexpr Color kSilentColor{0.5f, 0.5f, 0.5f, 1.0f};

// How many bytes show after the next step of typing. A tagged span appears whole; a "<" that two ">" do not follow is
// an ordinary character.
std::size_t NextRevealedLength(std::string_view text, std::size_t shown) {
    // `shown` must be less than the text's size, as the loop in TypeText ensures. For "<b>Hi</b>!"
    // and 0, the two ">" are at 2 and 8, so 9 bytes appear at once.
    if (text[shown] == '<') {
        const std::size_t openingEnd = text.find('>', shown);
        const std::size_t closingEnd = openingEnd == text.npos ? text.npos : text.find('>', openingEnd + 1);
        if (closingEnd != text.npos) return closingEnd + 1;
    }
    // In UTF-8 the bytes after a character's first have 10 as their top bits. Skipping past them
    // keeps a character of several bytes from being cut in two.
    const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xC0U) == 0x80U; };
    std::size_t length = shown + 1;
    while (length < text.size() && continuesCharacter(text[length])) ++length;
    return length;
}

Object* PictureOf(const TutorialUI::CharacterConservation& speaker) {
    // A renderer takes precedence over a graphic. With neither, the speaker counts as invisible
    // and SetVisible does nothing.
    if (speaker._charRenderer) return &speaker._charRenderer->GetObject();
    return speaker._charGraphic ? &speaker._charGraphic->GetObject() : nullptr;
}

}  // namespace

bool TutorialUI::CharacterConservation::IsVisible() const {
    const Object* picture = PictureOf(*this);
    return picture && picture->IsActiveInHierarchy();
}

void TutorialUI::CharacterConservation::SetVisible(bool isVisible) const {
    if (Object* picture = PictureOf(*this)) picture->SetActive(isVisible);
}

void TutorialUI::CharacterConservation::SetColor(Color color) const {
    if (_charRenderer) {
        _charRenderer->OwnMaterial()->SetMainColor(color);
    } else if (_charGraphic) {
        _charGraphic->SetColor(color);
    }
}

void TutorialUI::OnCreate() {
    Instance = this;
    // Clearing first leaves one listener here, so that one tap counts as one click.
    _btnScreen->onClick.Clear();
    _btnScreen->onClick.Add(this, &TutorialUI::OnScreenClick);
    _btnScreen->SetActive(false);
    _btnSkip->onClick.Clear();
    _btnSkip->onClick.Add(this, &TutorialUI::OnSkip);
}

TutorialInfor* TutorialUI::FindTutorialInfor(TutorialKey key) const {
    // Entries are matched by text: an entry's Key has to equal the enumerator's name. The result
    // points into the register, so changes through it change the register's own entry.
    const auto found = std::ranges::find(_register->Infors, EnumName(key), &TutorialInfor::Key);
    return found == _register->Infors.end() ? nullptr : &*found;
}

void TutorialUI::AssignTartget(TutorialKey key, const std::vector<StepTarget>& targets) const {
    TutorialInfor* infor = FindTutorialInfor(key);
    if (!infor) return;
    for (const auto& [index, target] : targets) {
        if (!target) continue;
        Logs::Log(
            fmt::format("[Tutorial] Assign gameobject {0} to {1} in position {2}", target->Name(), infor->Key, index),
            true);
        // An index outside the steps is logged but not stored. A null target was skipped above, so
        // it does not erase one assigned earlier.
        if (index >= 0 && index < std::ssize(infor->DescriptInfor)) infor->DescriptInfor[index].Target = target;
    }
}

void TutorialUI::ShowTutorial(const TutorialInfor& infor, Callback<> endTutorialAction) {
    _btnScreen->SetActive(true);
    // Hides the speakers of an earlier tutorial. Those listed for this one are shown below, before
    // ShowDescription, because ShowCharacter tints only visible speakers.
    ResetCharacter();
    _endTutorial = std::move(endTutorialAction);
    _currentInfor = &infor;
    _descriptIndex = 0;
    _btnSkip->SetActive(infor.IsSkip);
    for (const CharacterTutorial character : infor.Character) {
        const auto speaker = std::ranges::find(_characterConservations, character, &CharacterConservation::Character);
        if (speaker != _characterConservations.end()) speaker->SetVisible(true);
    }
    Pause();
    ShowDescription();
}

bool TutorialUI::CanSaveAtStep() const {
    // Compares the step before the current one: with a SaveAtStep of 2, this holds while the index
    // is 3. ClickEvent therefore asks after it has called NextDescription.
    return _currentInfor->SaveAtStep != TutorialInfor::kNoStep && _descriptIndex - 1 == _currentInfor->SaveAtStep;
}

TutorialUI& TutorialUI::SetActiveBacground(bool isActive) {
    background->SetActive(isActive);
    return *this;
}

TutorialUI& TutorialUI::SetBackgroundButtonAlpha(float alpha) {
    backgroundButtonAlpha = alpha;
    return *this;
}

TutorialUI& TutorialUI::SetPointerDescription(std::string_view description) {
    _pointer->SetDescription(description);
    return *this;
}

TutorialUI& TutorialUI::InitPointer(Vector3 scale, float distance, std::string_view description, float sizeEffect) {
    _pointer->SetData(scale, distance, description, sizeEffect);
    return *this;
}

void TutorialUI::OnTargetClick() {
    _pointer->Deactive();
    ClickEvent(DescriptType::ClickTarget);
}

void TutorialUI::OnSkip() {
    _pointer->Deactive();
    RefreshOldTarget();
    background->SetActive(false);
    _endTutorial();
    _btnScreen->SetActive(false);
    Time::SetScale(1.0f);
}

void TutorialUI::ClickEvent(DescriptType type) {
    // A tap on the screen during a ClickTarget step ends here, without even completing the text.
    if (!_currentInfor || type != CurDescription().DescriptType) return;
    // A click on the target does not wait for the text.
    if (type == DescriptType::ClickTarget) _isDoneShowText = true;
    // With three steps, HasDescription is false at index 2. A tap there while the text is still
    // being typed goes on to NextDescription, which completes it, and the next tap finishes.
    if (_isDoneShowText && !HasDescription()) return Finish();

    NextDescription();
    // These clear away the step just left. The new step's highlight turns the background and
    // pointer on only after its own wait, so they do not undo it.
    _pointer->Deactive();
    background->SetActive(false);
    if (CanSaveAtStep()) _endTutorial();
}

void TutorialUI::Finish() {
    textRoutine.Stop();
    _btnScreen->SetActive(false);
    Time::SetScale(_timeScaleCache);
    RefreshOldTarget();
    if (!_endTutorial) return;
    _endTutorial();
    _pointer->Deactive();
    background->SetActive(false);
}

void TutorialUI::Pause() {
    if (!CurDescription().IsPause) return;
    // A game that already stands still, or runs at half speed or less, keeps the scale remembered
    // before. Otherwise Finish could restore 0 and leave the game frozen.
    if (Time::Scale() > kSlowestRememberedScale) _timeScaleCache = Time::Scale();
    Time::SetScale(0.0f);
}

void TutorialUI::NextDescription() {
    if (_isDoneShowText) {
        ++_descriptIndex;
        ShowDescription();
        return;
    }
    // The routine has to stop before the full text is set, or its next step would replace that
    // with a shorter piece.
    textRoutine.Stop();
    _isDoneShowText = true;
    _txtDescript->SetText(CurDescription().Description);
}

void TutorialUI::ShowDescription() {
    textRoutine.Stop();
    // A step without text starts no typing and leaves the dialog's text as it was. When it follows
    // another step, the text already counts as done, so one matching click moves on.
    if (!CurDescription().Description.empty()) {
        textRoutine = StartRoutine(TypeText(CurDescription().Description));
        ShowDialog();
    }
    ShowTarget();
    ShowCharacter();
}

void TutorialUI::ShowDialog() {
    // The first piece stands for the whole dialog: if it is missing or already active, the others
    // are left as they are.
    const Object* first = _hideWhenShowTarget.empty() ? nullptr : _hideWhenShowTarget.front().Get();
    if (first && !first->IsActiveInHierarchy()) {
        for (const Ref<Object>& piece : _hideWhenShowTarget) {
            if (piece) piece->SetActive(true);
        }
    }
    _pointer->Deactive();
}

// The text is taken by value because the routine goes on reading it across its waits, after the
// caller's string may have gone.
Routine TutorialUI::TypeText(std::string text) {
    _txtDescript->SetText("");
    _isDoneShowText = false;
    // One wait comes before the first character and one after each step, so 10 plain characters
    // take 11 waits, about 0.22 seconds.
    co_await RealSeconds(kSecondsPerCharacter);
    for (std::size_t shown = 0; shown < text.size();) {
        shown = NextRevealedLength(text, shown);
        _txtDescript->SetText(std::string_view(text).substr(0, shown));
        co_await RealSeconds(kSecondsPerCharacter);
    }
    _isDoneShowText = true;
}

void TutorialUI::ResetCharacter() const {
    for (const CharacterConservation& speaker : _characterConservations) speaker.SetVisible(false);
}

void TutorialUI::ShowCharacter() const {
    for (const CharacterConservation& speaker : _characterConservations) {
        if (!speaker.IsVisible()) continue;
        speaker.SetColor(speaker.Character == CurDescription().MainCharacter ? kWhite : kSilentColor);
    }
}

}  // namespace Halvek::Tutorial
