#pragma once

#include "core/utilities/type_name.h"
#include "engine/storage/record.h"

// Reads records that may be of several classes under one base. The record's field "kind" names its class.
template <class Base>
class RecordKinds {
public:
    template <class... Kinds>
    static void Register() {
        (readers.emplace(TypeName<Kinds>(), &ReadAs<Kinds>), ...);
    }

    static std::shared_ptr<Base> Read(Archive& record) {
        Archive kind = record.Member("kind");
        const auto reader = readers.find(kind.As<std::string>());
        kind.Require(reader != readers.end(), "a kind of " + TypeName<Base>());
        return reader->second(record);
    }

private:
    template <class Kind>
    static std::shared_ptr<Base> ReadAs(Archive& record) {
        auto value = std::make_shared<Kind>();
        Transfer(record, *value);
        return value;
    }

    static inline std::map<std::string, std::shared_ptr<Base> (*)(Archive&)> readers;
};
