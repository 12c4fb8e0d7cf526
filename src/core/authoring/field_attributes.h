#pragma once

// Notes for an authoring tool on how to show a field or a class. They only keep their arguments.

#include <any>
#include <string>
#include <typeinfo>
#include <vector>

namespace Corvane {

// Ties a drawer to the kind of note that it draws.
struct BaseAttribute {
    const std::type_info* TargetAttributeType = nullptr;
};

// ---- Conditions: each names the field or method that decides.

struct ConditionAttribute {};
struct PropertyConditionAttribute {};

struct HideIfAttribute : PropertyConditionAttribute {
    std::string ConditionName;
};

struct ShowIfAttribute : PropertyConditionAttribute {
    std::string ConditionName;
};

struct DisableIfAttribute : ConditionAttribute {
    std::string ConditionName;
};

struct EnableIfAttribute : ConditionAttribute {
    std::string ConditionName;
};

// ---- Marks

struct HideAttribute {};
struct HideScriptFieldAttribute {};
struct ReadOnlyAttribute {};
struct DrawReferenceAttribute {};
struct EnumFlagsAttribute {};
struct ReorderableListAttribute {};
struct ShowNonSerializedAttribute {};
struct ToggleAttribute {};
struct UnpackNestedAttribute {};
struct UniqueIDAttribute {};
struct LevelEditorSetting {};
struct SkinPreviewAttribute {};
struct StaticUnloadAttribute {};  // the class has an UnloadStatic

// The field that a snapshot, such as a CachedTransform, is taken of.
struct CachedTargetAttribute {
    std::string TargetVariableName;
};

// ---- Buttons

enum class ButtonVisibility { ShowIf, HideIf };

struct ButtonAttribute {
    std::string text;
    std::vector<std::any> methodParams;
    std::string visibilityConditionName;
    ButtonVisibility visibilityOption = ButtonVisibility::ShowIf;
};

struct InlineButtonAttribute {
    std::string Title;
    std::string MethodName;
};

struct HelpButtonAttribute {
    std::string Name;
    std::string URL;
};

// ---- Values

struct SliderAttribute {
    float MinValue = 0.0f;
    float MaxValue = 0.0f;
};

// Both ends of a range, within these limits.
struct MinMaxSliderAttribute : SliderAttribute {};

struct OnOffAttribute {
    bool IsWide = false;
};

struct SkinPickerAttribute {
    const std::type_info* DatabaseType = nullptr;
};

struct OnValueChangedAttribute {
    std::string CallbackName;
};

// A build switch, and the type whose presence turns it on.
struct DefineAttribute {
    std::string Define;
    std::string AssemblyType;
};

}  // namespace Corvane

// The studio's button for a method.
struct InspectorButtonAttribute {
    static constexpr float kDefaultButtonWidth = 160.0f;

    std::string MethodName;
    float ButtonWidth = kDefaultButtonWidth;
};
