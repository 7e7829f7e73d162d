// An atlas file, garbled: it is read, or refused with a RigError, never more.
#include <cstddef>
#include <cstdint>

#include "FuzzQuiet.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/RigJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quiet();
    try {
        auto atlas = engine::Atlas::parse(fuzz::text(data, size), "fuzz/page.atlas");
        (void)atlas->find("body");
    } catch (const engine::rig::RigError&) {
    }
    return 0;
}
