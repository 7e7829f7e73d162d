// A property list, garbled: it is read or refused with a reason; what is read is looked
// through and, as the particle systems do, turned into a recipe or refused.
#include <cstddef>
#include <cstdint>

#include "FuzzQuiet.h"
#include "engine/particles/ParticleRecipe.h"
#include "engine/storage/Plist.h"

namespace {

// Every value once, as each kind, the way callers read them without checking first.
size_t walk(const engine::Plist& list)
{
    size_t n = list.asString().size() + static_cast<size_t>(list.asInteger() & 1) + (list.asReal() > 0) +
               list.asBool() + list.size();
    for (const auto& [key, value] : list.entries())
        n += walk(value) + list[key].isNone();
    for (size_t i = 0; i < list.items().size(); ++i)
        n += walk(list[i]);
    return n + list[list.size()].isNone();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quiet();
    std::string error;
    engine::Plist list = engine::Plist::parse(fuzz::text(data, size), error);
    if (list.isNone() && error.empty())
        __builtin_trap(); // refused without a reason
    (void)walk(list);
    std::string recipeError;
    auto recipe = engine::ParticleRecipe::read(list, recipeError);
    if (!recipe && recipeError.empty())
        __builtin_trap();
    return 0;
}
