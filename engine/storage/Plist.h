#pragma once
// Property lists: the XML form (<plist><dict><key>...</key><string>...</string></dict></plist>)
// read into a small value. A value is a dictionary, an array, a text, an integer, a real, a
// boolean, or nothing: what a lookup that finds no such key or index gives, so lookups chain
// safely (names["Play"][13].asString()). <date> and <data> are kept as their text.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Plist {
public:
    enum class Type { None, Dictionary, Array, String, Integer, Real, Boolean };

    // The asset's property list, or nothing with one error line (and a `missing` event) when it
    // is missing or damaged.
    static Plist load(const std::string& file);
    // The same from text; a damaged one gives nothing and says why in `error`.
    static Plist parse(const std::string& text, std::string& error);

    Plist() = default;
    static Plist string(std::string text);
    static Plist integer(int64_t value);
    static Plist real(double value);
    static Plist boolean(bool value);
    static Plist dictionary(std::map<std::string, Plist> entries = {});
    static Plist array(std::vector<Plist> items = {});

    Type type() const { return type_; }
    bool isNone() const { return type_ == Type::None; }
    explicit operator bool() const { return type_ != Type::None; }

    // Lookups; nothing when this is not a dictionary (array) or has no such key (index).
    const Plist& operator[](const std::string& key) const;
    const Plist& operator[](size_t index) const;
    const Plist* find(const std::string& key) const;
    // Entries of a dictionary or items of an array.
    size_t size() const;
    const std::map<std::string, Plist>& entries() const { return entries_; }
    const std::vector<Plist>& items() const { return items_; }

    // The value, or "", 0 or false when it is of another kind; an integer reads as a real and
    // a real as an integer (cut towards zero, held to the range of int64).
    const std::string& asString() const { return text_; }
    int64_t asInteger() const;
    double asReal() const;
    bool asBool() const { return type_ == Type::Boolean && boolean_; }

private:
    Type type_ = Type::None;
    std::string text_;
    int64_t integer_ = 0;
    double real_ = 0;
    bool boolean_ = false;
    std::map<std::string, Plist> entries_;
    std::vector<Plist> items_;
};

} // namespace engine
