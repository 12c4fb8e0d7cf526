#pragma once

// The JSON form of plain records. A record lists its fields once:
//
//     struct DropData {
//         DropType type = DropType::Currency;
//         int amount = 1;
//         FIELDS(type, amount)
//     };
//
// Fields are written in that order, and a missing one keeps its default. For other key names, required fields or a
// base class, write `void Fields(Archive& archive)` by hand with archive.Field("key", member). An optional
// `void AfterRead(Archive& archive)` checks or completes the record: archive.Require(amount > 0, "an amount above 0").
// A type with a form of its own gets a free function `void Transfer(Archive&, T&)` beside it.

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/scene/color.h"
#include "engine/scene/maths.h"
#include "engine/storage/archive.h"

#define FIELDS(...)                                   \
    void Fields(Archive& archive) {                   \
        archive.FieldList(#__VA_ARGS__, __VA_ARGS__); \
    }

// The same for a record that first has the fields of its base class.
#define FIELDS_AFTER(Base, ...)                       \
    void Fields(Archive& archive) {                   \
        Base::Fields(archive);                        \
        archive.FieldList(#__VA_ARGS__, __VA_ARGS__); \
    }

// Gives an enumeration's values their names, for data files and for EnumName: ENUM_NAMES(Tier, Regular, Elite). Put
// it after the enumeration (after the outer class, for a nested one), in the same namespace. An enumeration is
// written as its number, and read from a number or a name.
#define ENUM_NAMES(Enum, ...)                            \
    inline EnumTable<Enum> DescribeEnum(Enum /*tag*/) {  \
        using enum Enum;                                 \
        static constexpr Enum kValues[] = {__VA_ARGS__}; \
        return {#__VA_ARGS__, kValues};                  \
    }

template <class Enum>
struct EnumTable {
    std::string_view names;  // separated by commas
    std::span<const Enum> values;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
    DescribeEnum(value);
};

// The name of a value, or its number when it has none.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
    auto table = DescribeEnum(value);
    for (const Enum candidate : table.values) {
        const std::string_view name = Archive::TakeName(table.names);
        if (candidate == value) return std::string(name);
    }
    return std::to_string(static_cast<std::int64_t>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    auto table = DescribeEnum(Enum{});
    for (const Enum candidate : table.values) {
        if (Archive::TakeName(table.names) == name) return candidate;
    }
    return std::nullopt;
}

template <NamedEnum Enum>
std::span<const Enum> EnumValues() {
    return DescribeEnum(Enum{}).values;
}

inline void Transfer(Archive& archive, bool& value) {
    archive.Value(value);
}
inline void Transfer(Archive& archive, float& value) {
    archive.Value(value);
}
inline void Transfer(Archive& archive, double& value) {
    archive.Value(value);
}
inline void Transfer(Archive& archive, std::string& value) {
    archive.Value(value);
}

// Vectors are lists of numbers; a single number stands for the same on every axis.
void Transfer(Archive& archive, Vector2& value);
void Transfer(Archive& archive, Vector3& value);
void Transfer(Archive& archive, Vector4& value);
void Transfer(Archive& archive, Quaternion& value);  // as Euler angles
void Transfer(Archive& archive, Color& value);       // "#RRGGBB", "#RRGGBBAA" or a palette name

template <std::integral T>
void Transfer(Archive& archive, T& value) {
    auto wide = static_cast<std::int64_t>(value);
    archive.Value(wide);
    value = static_cast<T>(wide);
    archive.Require(static_cast<std::int64_t>(value) == wide, "a whole number of a smaller size");
}

template <class T>
requires std::is_enum_v<T>
void Transfer(Archive& archive, T& value) {
    if constexpr (NamedEnum<T>) {
        if (archive.IsText()) {
            const std::optional<T> named = ParseEnum<T>(archive.As<std::string>());
            if (!named) archive.Fail("one of " + std::string(DescribeEnum(value).names));
            value = *named;
            return;
        }
    }
    auto number = static_cast<std::underlying_type_t<T>>(value);
    Transfer(archive, number);
    value = static_cast<T>(number);
}

template <class T>
requires requires(T& record, Archive& archive) {
    record.Fields(archive);
}
void Transfer(Archive& archive, T& record) {
    archive.BeginRecord();
    record.Fields(archive);
    if constexpr (requires { record.AfterRead(archive); }) {
        if (archive.IsReading()) record.AfterRead(archive);
    }
}

template <class T>
void Transfer(Archive& archive, std::vector<T>& list) {
    archive.BeginList();
    if (archive.IsReading()) list = std::vector<T>(archive.ListSize());
    for (std::size_t i = 0; i < list.size(); ++i) {
        Archive element = archive.Element(i);
        Transfer(element, list[i]);
    }
}

template <class T, std::size_t Size>
void Transfer(Archive& archive, std::array<T, Size>& list) {
    if (archive.IsReading() && archive.ListSize() != Size) archive.Fail("a list of " + std::to_string(Size));
    for (std::size_t i = 0; i < Size; ++i) {
        Archive element = archive.Element(i);
        Transfer(element, list[i]);
    }
}

template <class First, class Second>
void Transfer(Archive& archive, std::pair<First, Second>& pair) {
    archive.Require(archive.IsList() && archive.ListSize() == 2, "a list of 2");
    Archive first = archive.Element(0);
    Transfer(first, pair.first);
    Archive second = archive.Element(1);
    Transfer(second, pair.second);
}

template <class T, class Less>
void Transfer(Archive& archive, std::map<std::string, T, Less>& map) {
    archive.BeginRecord();
    if (archive.IsReading()) {
        map.clear();
        for (const std::string& name : archive.MemberNames()) map[name];
    }
    for (auto& [name, value] : map) archive.Field(name, value);
}

// An empty optional or pointer is null.
template <class T>
void Transfer(Archive& archive, std::optional<T>& value) {
    if (archive.IsReading()) value = archive.IsNull() ? std::nullopt : std::make_optional<T>();
    if (value) Transfer(archive, *value);
}

template <std::default_initializable T>
void Transfer(Archive& archive, std::unique_ptr<T>& value) {
    if (archive.IsReading()) value = archive.IsNull() ? nullptr : std::make_unique<T>();
    if (value) Transfer(archive, *value);
}

template <std::default_initializable T>
void Transfer(Archive& archive, std::shared_ptr<T>& value) {
    if (archive.IsReading()) value = archive.IsNull() ? nullptr : std::make_shared<T>();
    if (value) Transfer(archive, *value);
}

template <class T>
void Archive::RequiredField(std::string_view name, T& value) {
    Archive member = Member(name);
    Transfer(member, value);
}

template <class T>
void Archive::Field(std::string_view name, T& value) {
    if (!IsReading() || Has(name)) RequiredField(name, value);
}

template <class... T>
void Archive::FieldList(std::string_view names, T&... values) {
    (Field(TakeName(names), values), ...);
}

template <class T>
T Archive::As() {
    T value{};
    Transfer(*this, value);
    return value;
}

template <class T>
std::string ToJson(const T& record, bool pretty = false) {
    // The one description serves reading too, so it cannot be const; writing changes nothing.
    return Archive::Write([&](Archive& archive) { Transfer(archive, const_cast<T&>(record)); }, pretty);
}

// These throw RecordError, after which `record` may be partly filled. Unknown fields are passed over.
template <class T>
void FromJson(std::string_view json, T& record) {
    Archive::Read(json, Archive::UnknownFields::Ignore, [&](Archive& archive) { Transfer(archive, record); });
}

// For a saved text that FromJson refused: a fresh record, holding what can be read of it (see Archive::ReadWhatCan).
// Throws, as FromJson does, when the text is no JSON, or nothing of it fits.
template <std::default_initializable T>
std::shared_ptr<T> ReadWhatCanFromJson(std::string_view json) {
    std::shared_ptr<T> record;
    Archive::ReadWhatCan(json, [&](Archive& archive) {
        record = std::make_shared<T>();
        Transfer(archive, *record);
    });
    return record;
}

template <class T>
T FromJson(std::string_view json) {
    T record{};
    FromJson(json, record);
    return record;
}
