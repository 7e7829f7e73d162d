/*
 * Reads XML property lists with pugixml into Plist values and answers lookups on them. load()
 * fetches the asset's text and hands it to parse(), which takes the first element inside the plist
 * root and lets a Reader walk down from it; dictionaries and arrays call read() again one level
 * deeper. A failure stores its reason and false travels up through every level, so a damaged list
 * yields nothing rather than a part of it. Lookups by [] that miss share one empty value.
 */
#include "engine/storage/Plist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {
constexpr int kMostDepth = 64; // no list of ours nests beyond a few levels; a hostile one could go deep
constexpr size_t kFileLimit = 8u << 20;

// One static value, so operator[] can return a reference that stays valid; being empty, it answers
// any further lookup with itself.
const Plist& none()
{
    static const Plist nothing;
    return nothing;
}

// The result is a view into `text` and lives no longer than it does.
std::string_view trimmed(const char* text)
{
    std::string_view s(text);
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    // from_chars takes no leading plus, so "+5" becomes "5". A lone "+" is kept and then fails as
    // a number.
    if (s.size() > 1 && s.front() == '+')
        s.remove_prefix(1);
    return s;
}

// Whole text as a number; from_chars reads the same in every locale.
template <class T> bool number(const char* text, T& out)
{
    std::string_view s = trimmed(text);
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The end must be the last character, so "12px" is refused; an integer beyond int64_t, such as
    // 9223372036854775808, comes back as an error code.
    return error == std::errc() && end == s.data() + s.size() && !s.empty();
}

struct Reader {
    std::string error;

    // Returns false so that a caller can store the reason and give up in one statement.
    bool fail(std::string why)
    {
        error = std::move(why);
        return false;
    }

    bool read(const pugi::xml_node& node, int depth, Plist& out)
    {
        // The top value has depth 0, so values down to depth 64 are read and one at 65 fails the
        // whole list.
        if (depth > kMostDepth)
            return fail("nested too deep");
        std::string_view tag = node.name();
        if (tag == "dict")
            return dictionary(node, depth, out);
        if (tag == "array")
            return array(node, depth, out);
        if (tag == "string" || tag == "date" || tag == "data") {
            out = Plist::string(node.text().get());
            return true;
        }
        if (tag == "true" || tag == "false") {
            out = Plist::boolean(tag == "true");
            return true;
        }
        if (tag == "integer") {
            int64_t value = 0;
            if (!number(node.text().get(), value))
                return fail(fmt::format("not an integer: {}", node.text().get()));
            out = Plist::integer(value);
            return true;
        }
        if (tag == "real") {
            double value = 0;
            // from_chars accepts "inf" and "nan" for a double, hence the check for a finite value.
            if (!number(node.text().get(), value) || !std::isfinite(value))
                return fail(fmt::format("not a real: {}", node.text().get()));
            out = Plist::real(value);
            return true;
        }
        return fail(fmt::format("unknown element <{}>", tag));
    }

    bool dictionary(const pugi::xml_node& node, int depth, Plist& out)
    {
        std::map<std::string, Plist> entries;
        // Each turn takes a key and its value. Nodes that are not elements, such as text between
        // the tags, are passed over.
        for (auto key = node.first_child(); key; key = key.next_sibling()) {
            if (key.type() != pugi::node_element)
                continue;
            if (std::strcmp(key.name(), "key") != 0)
                return fail(fmt::format("<{}> where a <key> belongs", key.name()));
            // The next element is the value whatever its tag: of two keys in a row, the second is
            // read as a value and fails as an unknown element.
            auto value = key.next_sibling();
            while (value && value.type() != pugi::node_element)
                value = value.next_sibling();
            if (!value)
                return fail(fmt::format("no value for the key {}", key.text().get()));
            // A repeated key reaches the same entry, so its last value wins.
            if (!read(value, depth + 1, entries[key.text().get()]))
                return false;
            // Moves to the value, so that the loop's own step goes on to the next key.
            key = value;
        }
        out = Plist::dictionary(std::move(entries));
        return true;
    }

    bool array(const pugi::xml_node& node, int depth, Plist& out)
    {
        std::vector<Plist> items;
        // The reference from emplace_back holds during the nested read, because deeper arrays fill
        // vectors of their own.
        for (auto item = node.first_child(); item; item = item.next_sibling())
            if (item.type() == pugi::node_element && !read(item, depth + 1, items.emplace_back()))
                return false;
        out = Plist::array(std::move(items));
        return true;
    }
};

} // namespace

Plist Plist::parse(const std::string& text, std::string& error)
{
    pugi::xml_document document;
    auto parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description();
        return {};
    }
    // pugixml lets a null node be asked for its children, so a missing root ends in the same error
    // as an empty one. Elements after the first are not looked at.
    auto root = document.child("plist");
    auto top = root.first_child();
    while (top && top.type() != pugi::node_element)
        top = top.next_sibling();
    if (!top) {
        error = "no <plist> with a value";
        return {};
    }
    Reader reader;
    Plist out;
    if (!reader.read(top, 0, out)) {
        error = reader.error;
        return {};
    }
    return out;
}

Plist Plist::load(const std::string& file)
{
    auto text = Files::instance().readAsset(file, kFileLimit);
    std::string error;
    Plist out = text ? parse(*text, error) : Plist();
    // A successful read always sets a type, so an empty value here means a missing or a damaged
    // file; `text` tells which.
    if (out.isNone()) {
        traceMissing(file);
        logError(text ? "property list cannot be read: " + file + " (" + error + ")"
                      : "property list is missing: " + file);
    }
    return out;
}

// Each maker sets the type and its own field and leaves the others at their defaults. asString(),
// find() and the index lookup rely on that and do not check the type.
Plist Plist::string(std::string text)
{
    Plist p;
    p.type_ = Type::String;
    p.text_ = std::move(text);
    return p;
}

Plist Plist::integer(int64_t value)
{
    Plist p;
    p.type_ = Type::Integer;
    p.integer_ = value;
    return p;
}

Plist Plist::real(double value)
{
    Plist p;
    p.type_ = Type::Real;
    p.real_ = value;
    return p;
}

Plist Plist::boolean(bool value)
{
    Plist p;
    p.type_ = Type::Boolean;
    p.boolean_ = value;
    return p;
}

Plist Plist::dictionary(std::map<std::string, Plist> entries)
{
    Plist p;
    p.type_ = Type::Dictionary;
    p.entries_ = std::move(entries);
    return p;
}

Plist Plist::array(std::vector<Plist> items)
{
    Plist p;
    p.type_ = Type::Array;
    p.items_ = std::move(items);
    return p;
}

const Plist* Plist::find(const std::string& key) const
{
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

const Plist& Plist::operator[](const std::string& key) const
{
    const Plist* found = find(key);
    return found ? *found : none();
}

const Plist& Plist::operator[](size_t index) const { return index < items_.size() ? items_[index] : none(); }

// A text, number or boolean has no items, so its size is 0.
size_t Plist::size() const { return type_ == Type::Dictionary ? entries_.size() : items_.size(); }

int64_t Plist::asInteger() const
{
    if (type_ == Type::Integer)
        return integer_;
    if (type_ != Type::Real)
        return 0;
    // Converting a double of 2^63 or more to int64_t is undefined, so the value is clamped first:
    // 1e19 gives 9223372036854774784, and -2.7 gives -2.
    constexpr double highest = 9223372036854774784.0; // the largest double below 2^63
    return static_cast<int64_t>(std::clamp(real_, -highest, highest));
}

double Plist::asReal() const
{
    // Integers beyond 2^53 may be rounded: 9007199254740993 reads as 9007199254740992.
    return type_ == Type::Real ? real_ : type_ == Type::Integer ? static_cast<double>(integer_) : 0.0;
}

} // namespace engine
