/*
 * Builds a particle recipe from a property list, or returns nothing and says why in the error
 * text. The texture, capacity and life keys must be there; others may be absent and leave the
 * recipe's own default or, for spinEnd and colourEnd, the start value. Keys does the reading: its
 * readers return false only for a value of the wrong kind, so a chain of && stops at the first bad
 * key and the error names that one.
 */
#include "engine/particles/ParticleRecipe.h"

#include <algorithm>

#include "engine/storage/Plist.h"

namespace engine {
namespace {

// Reads one key into `out`, which keeps its default when the key is absent; false (and why)
// for a value of the wrong kind.
class Keys {
public:
    // Both are held by reference and must outlive this object.
    Keys(const Plist& list, std::string& error) : list_(list), error_(error) {}

    bool real(const char* key, float& out)
    {
        const Plist* value = list_.find(key);
        if (!value)
            return true;
        if (!isNumber(*value))
            return wrong(key, "a number");
        // Held to a range where sums and products of a frame stay finite.
        out = static_cast<float>(std::clamp(value->asReal(), -1e6, 1e6));
        return true;
    }
    // Left as it was when the key is absent, so an empty value and a given 0 stay apart.
    bool real(const char* key, std::optional<float>& out)
    {
        float value = 0;
        if (!list_.find(key))
            return true;
        if (!real(key, value))
            return false;
        out = value;
        return true;
    }
    bool reals(const char* key, float* out, size_t count)
    {
        const Plist* value = list_.find(key);
        if (!value)
            return true;
        // All is checked before anything is written, so a bad array leaves out as it was. Three
        // numbers for a colour fail with "colourStart is not an array of 4 numbers".
        if (value->type() != Plist::Type::Array || value->size() != count ||
            !std::all_of(value->items().begin(), value->items().end(), isNumber))
            return wrong(key, "an array of " + std::to_string(count) + " numbers");
        for (size_t i = 0; i < count; ++i)
            out[i] = static_cast<float>(std::clamp((*value)[i].asReal(), -1e6, 1e6));
        return true;
    }
    bool vec2(const char* key, Vec2& out)
    {
        // Starts from the current value, which reals() leaves alone when the key is absent or
        // wrong, so writing it back then changes nothing.
        float v[2] = {out.x, out.y};
        bool ok = reals(key, v, 2);
        out = {v[0], v[1]};
        return ok;
    }
    bool colour(const char* key, Color4F& out)
    {
        float v[4] = {out.r, out.g, out.b, out.a};
        bool ok = reals(key, v, 4);
        out = {v[0], v[1], v[2], v[3]};
        return ok;
    }
    bool boolean(const char* key, bool& out)
    {
        const Plist* value = list_.find(key);
        if (value && value->type() != Plist::Type::Boolean)
            return wrong(key, "a boolean");
        out = value ? value->asBool() : out;
        return true;
    }
    bool required(const char* key)
    {
        if (list_.find(key))
            return true;
        error_ = std::string("no ") + key;
        return false;
    }
    const Plist& operator[](const char* key) const { return list_[key]; }

private:
    // Integers count, so 5 will do for 5.0; a boolean does not.
    static bool isNumber(const Plist& p) { return p.type() == Plist::Type::Real || p.type() == Plist::Type::Integer; }
    bool wrong(const char* key, const std::string& kind)
    {
        error_ = std::string(key) + " is not " + kind;
        return false;
    }
    const Plist& list_;
    std::string& error_;
};

} // namespace

std::optional<ParticleRecipe> ParticleRecipe::read(const Plist& list, std::string& error)
{
    if (list.type() != Plist::Type::Dictionary) {
        error = "not a dictionary";
        return std::nullopt;
    }
    Keys keys(list, error);
    ParticleRecipe r;
    if (!keys.required("texture") || !keys.required("capacity") || !keys.required("life"))
        return std::nullopt;
    if (keys["texture"].type() != Plist::Type::String || keys["capacity"].type() != Plist::Type::Integer) {
        error = "texture must be a string and capacity an integer";
        return std::nullopt;
    }
    r.texture = keys["texture"].asString();
    // Clamped in 64 bits and only then narrowed to int, so a huge number ends at kMostParticles
    // instead of wrapping round; a negative one becomes 0.
    r.capacity = static_cast<int>(std::clamp<int64_t>(keys["capacity"].asInteger(), 0, kMostParticles));
    bool ok = keys.real("emitFor", r.emitFor) && keys.real("rate", r.rate) && keys.real("life", r.life) &&
              keys.real("lifeSpread", r.lifeSpread) && keys.real("direction", r.direction) &&
              keys.real("directionSpread", r.directionSpread) && keys.real("speed", r.speed) &&
              keys.real("speedSpread", r.speedSpread) && keys.vec2("gravity", r.gravity) &&
              keys.vec2("spawnSpread", r.spawnSpread) && keys.real("sizeStart", r.sizeStart) &&
              keys.real("sizeStartSpread", r.sizeStartSpread) && keys.real("sizeEnd", r.sizeEnd) &&
              keys.real("sizeEndSpread", r.sizeEndSpread) && keys.real("spinStart", r.spinStart) &&
              keys.real("spinSpread", r.spinSpread) && keys.colour("colourStart", r.colourStart) &&
              keys.colour("colourStartSpread", r.colourStartSpread) && keys.boolean("additive", r.additive) &&
              keys.boolean("relative", r.relative);
    // These must follow the reads above and precede those below: a spinStart of 90 with no spinEnd
    // gives 90 at both ends.
    r.spinEnd = r.spinStart;
    r.colourEnd = r.colourStart;
    ok = ok && keys.real("spinEnd", r.spinEnd) && keys.colour("colourEnd", r.colourEnd) &&
         keys.colour("colourEndSpread", r.colourEndSpread);
    // Looked at only when all went well, so an earlier error is not overwritten.
    if (ok && r.life <= 0) {
        error = "life must be above 0";
        ok = false;
    }
    // A negative rate becomes 0 and is no error, unlike a life of 0.
    r.rate = std::max(r.rate, 0.0f);
    return ok ? std::optional(r) : std::nullopt;
}

} // namespace engine
