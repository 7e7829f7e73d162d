/*
 * Sets glibc's mapping threshold and trims its heap on demand.
 */
#include "engine/core/Memory.h"

#include <malloc.h>

namespace engine {

void tuneMemoryForPictures() { mallopt(M_MMAP_THRESHOLD, 1024 * 1024); }

void giveBackFreedMemory() { malloc_trim(0); }

} // namespace engine
