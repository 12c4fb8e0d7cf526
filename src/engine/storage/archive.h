#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A JSON text that does not parse, or does not fit the record that it is read into. The message gives the path of the
// field and what was expected.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One place in a JSON document, being read or being written. A type describes itself to an archive once, and that
// description serves both directions (see record.h).
class Archive {
public:
    // Assets refuse a field that no record knows, which catches slips of the pen. Saves pass over it.
    enum class UnknownFields { Ignore, Refuse };

    static void Read(std::string_view json, UnknownFields unknownFields, const std::function<void(Archive&)>& reader);
    // For a saved record that a strict reading has refused: reads it again, each time without the value at which the
    // last reading stopped, until a reading goes through. So a field that cannot be read keeps its default, and a
    // list loses the member that does not fit. `reader` must start afresh each time. Unknown fields are passed over.
    // Throws when the text is no JSON, when the top level itself does not fit, or after kMostDropped values.
    static void ReadWhatCan(std::string_view json, const std::function<void(Archive&)>& reader);
    static constexpr int kMostDropped = 64;  // values; past them, a record is too damaged to be worth keeping

    static std::string Write(const std::function<void(Archive&)>& writer, bool pretty = false);

    bool IsReading() const { return reading != nullptr; }

    // Reads or writes a named field. When it is missing, the value keeps its default.
    template <class T>
    void Field(std::string_view name, T& value);
    template <class T>
    void RequiredField(std::string_view name, T& value);
    // What FIELDS expands to; `names` is separated by commas.
    template <class... T>
    void FieldList(std::string_view names, T&... values);

    // Reads this place as a T.
    template <class T>
    T As();

    // Stops a reading with "PATH: expected `what`". Require does nothing while writing.
    [[noreturn]] void Fail(std::string_view what) const;
    void Require(bool condition, std::string_view what) const;

    // For types with a form of their own. All of these are false while writing.
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;
    bool Has(std::string_view name) const;

    void BeginRecord();
    Archive Member(std::string_view name);
    std::vector<std::string> MemberNames() const;  // in the document's order

    void BeginList();
    std::size_t ListSize() const;
    Archive Element(std::size_t index);  // while writing, the list grows to hold it

    void Value(bool& value);
    void Value(std::int64_t& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    // Takes the first name off a list that is separated by commas.
    static std::string_view TakeName(std::string_view& names);
    // This place as compact JSON text.
    std::string ToJson() const;

private:
    struct Reading;

    Archive(void* place, Reading* state) : node(place), reading(state) {}

    std::string Path() const;

    void* node;  // the JSON library's value, which is kept out of headers
    Reading* reading;
};
