#pragma once

// Notes for an authoring tool on where a field goes and what stands beside it. They only keep their arguments.

#include <string>

#include "core/utilities/string_hash.h"

namespace Corvane {

// ---- Groups: fields with the same ID are shown together.

struct GroupAttribute {
    std::string ID;
    std::string Label;
    int Order = 0;

    std::int32_t GetHashCode() const { return StringHash(ID); }
};

struct BaseFoldoutGroupAttribute : GroupAttribute {
    bool DefaultState = true;  // open
};

struct BoxGroupAttribute : GroupAttribute {};
struct HorizontalGroupAttribute : GroupAttribute {};
struct PropertyGrouperAttribute : GroupAttribute {};
struct BoxFoldoutAttribute : BaseFoldoutGroupAttribute {};
struct FoldoutAttribute : BaseFoldoutGroupAttribute {};

struct TabAttribute {
    std::string Title;
    std::string IconName;
    std::string ShowIf;
};

// ---- Placing

struct OrderAttribute {
    int Order = 0;
};

struct IndentAttribute {
    float Space = 0.0f;
};

struct LineSpacerAttribute {
    std::string title;
    int height = 0;
};

// ---- Wording

struct LabelAttribute {
    std::string label;
};

struct LabelWidthAttribute {
    float width = 0.0f;
};

enum class InfoBoxType { Normal, Warning, Error };

struct InfoBoxAttribute {
    std::string Text;
    InfoBoxType Type = InfoBoxType::Normal;
};

}  // namespace Corvane
