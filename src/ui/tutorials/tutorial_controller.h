#pragma once

#include "engine/scene/component.h"
#include "ui/tutorials/tutorial_infor.h"

namespace Halvek::Tutorial {

// Decides whether a tutorial may run, has the scene's TutorialUI show it, and remembers which ones are done.
class TutorialController : public Component {
public:
    static constexpr std::string_view _doneKey = "TutorialDoneKeys";

    // Made at first use; it outlives scene changes.
    static TutorialController& Instance();

    // A tutorial that is done already runs again, so ask CheckHasKey first.
    void ShowTutorial(TutorialKey key, Callback<> endTutorialExtend = {}, const Callback<>& actionWhenStart = {});
    bool IsShowingTutorial() const { return _isShowingTutorial; }

    // The empty key always counts as done.
    bool CheckHasKey(std::string_view key) const;
    bool CheckHasKey(TutorialKey key) const { return CheckHasKey(EnumName(key)); }

    void LoadKey();
    void SaveKey() const;

    // The place for tracing a tutorial; it writes nothing.
    void Log(std::string_view /*message*/) const {}

    void OnCreate() override { LoadKey(); }

private:
    void MarkDone(const std::string& key, bool save);

    static inline Ref<TutorialController> _instance;

    std::vector<std::string> _lsDoneKey;  // in the order they were done, and perhaps more than once
    bool _isShowingTutorial = false;
};

}  // namespace Halvek::Tutorial
