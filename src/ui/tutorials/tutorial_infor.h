#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/storage/record.h"

class Object;

namespace Halvek::Tutorial {

// The list of done tutorials stores these by name.
enum class TutorialKey {
    TutorialEquipment,
    TutorialIntroduce,
    TutorialOpenChest,
    TutorialPlayGame,
    TutorialPlayInfinity,
    TutorialEquipSkills,
    TutorialOpenSkill,
    None
};
ENUM_NAMES(TutorialKey, TutorialEquipment, TutorialIntroduce, TutorialOpenChest, TutorialPlayGame, TutorialPlayInfinity,
           TutorialEquipSkills, TutorialOpenSkill, None)

enum class TargetType { NeedTarget, KeepOldTarget, None };
ENUM_NAMES(TargetType, NeedTarget, KeepOldTarget, None)

enum class HighlightType { Target, Detail, None };
ENUM_NAMES(HighlightType, Target, Detail, None)

// What moves a step on.
enum class DescriptType { TapToNext, ClickTarget };
ENUM_NAMES(DescriptType, TapToNext, ClickTarget)

// The side of the target that the pointer comes from.
enum class PointerPos { TopRight, BottomLeft, Top, Bottom, Left, Right, None };
ENUM_NAMES(PointerPos, TopRight, BottomLeft, Top, Bottom, Left, Right, None)

// Who speaks.
enum class CharacterTutorial { None, Scout, Bandit };
ENUM_NAMES(CharacterTutorial, None, Scout, Bandit)

// One step: what is said, by whom, and what is pointed at.
struct TutorialDescriptInfor {
    std::string Description = "New description";
    Ref<Object> Target;  // a file cannot name it: see TutorialUI::AssignTartget
    Tutorial::TargetType TargetType = TargetType::None;
    bool IsPause = false;  // on the first step, stops the game until the tutorial ends
    Tutorial::HighlightType HighlightType = HighlightType::None;
    Tutorial::DescriptType DescriptType = DescriptType::TapToNext;
    Tutorial::PointerPos PointerPos = PointerPos::None;
    CharacterTutorial MainCharacter = CharacterTutorial::None;
    FIELDS(Description, TargetType, IsPause, HighlightType, DescriptType, PointerPos, MainCharacter)
};

// One tutorial: its steps, when it may run, and when it counts as done.
struct TutorialInfor {
    static constexpr int kNoStep = -1;

    std::string Key;                // the name of a TutorialKey
    std::string NeedToDoneKey;      // has to be done first
    std::string NotShowWhenHasKey;  // makes this one needless
    std::vector<TutorialDescriptInfor> DescriptInfor;
    std::vector<CharacterTutorial> Character;
    bool IsSkip = false;  // offers the skip button
    bool SaveEndStage = true;
    bool SaveWhenStart = false;
    int SaveAtStep = kNoStep;  // counts as done after this step, although more follow
    FIELDS(Key, NeedToDoneKey, NotShowWhenHasKey, DescriptInfor, Character, IsSkip, SaveEndStage, SaveWhenStart,
           SaveAtStep)
};

// The data asset of the tutorials that an overlay can show.
struct TutorialRegister {
    std::vector<TutorialInfor> Infors;
    FIELDS(Infors)
};

// A data asset for tutorials that are in no register.
struct TutorialData {
    std::vector<TutorialInfor> Data;
    FIELDS(Data)
};

}  // namespace Halvek::Tutorial
