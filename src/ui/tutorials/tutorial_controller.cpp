/*
 * Gates tutorials on a list of finished keys, hands the accepted ones to TutorialUI, and stores
 * the list in Preferences as JSON. ShowTutorial passes along an end callback that records the key
 * and then calls the caller's own.
 */
#include "ui/tutorials/tutorial_controller.h"

#include <algorithm>

#include "core/utilities/json_helper.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "ui/tutorials/tutorial_ui.h"

namespace Halvek::Tutorial {

TutorialController& TutorialController::Instance() {
    if (!_instance) {
        _instance = Object::Create("TutorialController").AddComponent<TutorialController>();
        _instance->GetObject().KeepAcrossScenes();
    }
    return *_instance;
}

void TutorialController::ShowTutorial(TutorialKey key, Callback<> endTutorialExtend,
                                      const Callback<>& actionWhenStart) {
    const TutorialInfor* infor = TutorialUI::Instance->FindTutorialInfor(key);
    if (!infor) return;

    const std::string keyString = EnumName(key);
    // A tutorial made needless is recorded as done, so others that require its key can still run.
    // Neither of the caller's callbacks is called here.
    if (!infor->NotShowWhenHasKey.empty() && CheckHasKey(infor->NotShowWhenHasKey)) return MarkDone(keyString, true);
    if (!CheckHasKey(infor->NeedToDoneKey)) return;

    actionWhenStart();
    _isShowingTutorial = true;
    // Recorded before the first step, so leaving midway still counts. The end callback adds the
    // key a second time.
    if (infor->SaveWhenStart) MarkDone(keyString, true);

    const Callback<> end(this, [this, keyString, save = infor->SaveEndStage, extend = std::move(endTutorialExtend)] {
        MarkDone(keyString, save);
        // Cleared before `extend`, which may start another tutorial and set the flag again.
        _isShowingTutorial = false;
        extend();
    });
    // Without steps it ends at once, after the start callback has run.
    if (infor->DescriptInfor.empty()) return end();
    TutorialUI::Instance->ShowTutorial(*infor, end);
}

bool TutorialController::CheckHasKey(std::string_view key) const {
    return key.empty() || std::ranges::find(_lsDoneKey, key) != _lsDoneKey.end();
}

void TutorialController::LoadKey() {
    // Cleared first, so an absent or unreadable record leaves an empty list.
    _lsDoneKey.clear();
    const std::string stored = Preferences::GetString(_doneKey);
    if (stored.empty()) return;
    try {
        _lsDoneKey = JsonHelper::FromJson<std::string>(stored);
    } catch (const RecordError& error) {
        ::Log::Warning("[Tutorial] The list of done tutorials is unreadable ({0}). It is kept as \"{1}\".",
                       error.what(), Preferences::KeepAside(_doneKey));
    }
}

void TutorialController::SaveKey() const {
    Preferences::SetString(_doneKey, JsonHelper::ToJson(_lsDoneKey));
}

void TutorialController::MarkDone(const std::string& key, bool save) {
    // Without `save` the key counts in memory only, until a later SaveKey writes the whole list.
    _lsDoneKey.push_back(key);
    if (save) SaveKey();
}

}  // namespace Halvek::Tutorial
