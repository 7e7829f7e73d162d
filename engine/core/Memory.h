#pragma once
// The process's allocator, set for what the engine holds most of: decoded pictures, blocks of
// megabytes that live a short while (their pixels go once the device has them).
namespace engine {

// Blocks of 1 MiB and more are mapped on their own and handed back when freed. Left to
// adapt, the allocator raises that bound to the largest block freed, and the pools it then
// serves pictures from keep tens of megabytes that nothing uses. A lower bound makes reading
// rigs, with their many blocks of a few hundred KiB, ten times slower. The host calls this
// once, before it loads anything.
void tuneMemoryForPictures();

// Hands the pages that the allocator's pools keep but do not use back to the system. Pictures
// under the mapping bound (most of a scene's) are freed into those pools, so this follows
// whenever pictures go in bulk.
void giveBackFreedMemory();

} // namespace engine
