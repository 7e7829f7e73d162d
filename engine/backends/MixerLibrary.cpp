/*
 * Loads SDL_mixer at run time and hands out its functions as a table of pointers, so the game can
 * start without the library and play silently. MixerLibrary::open comes first, and mixer() then
 * gives access to the table.
 */
#include "engine/backends/MixerLibrary.h"

#include "engine/backends/SharedLibrary.h"

namespace engine {
namespace {

// Ties members to the library's exported names. A further mixer function needs a member in
// MixerLibrary and a line here.
void bindAll(backends::SharedLibrary& library, MixerLibrary& into)
{
    library.bind(into.Init, "Mix_Init");
    library.bind(into.Quit, "Mix_Quit");
    library.bind(into.OpenAudio, "Mix_OpenAudio");
    library.bind(into.CloseAudio, "Mix_CloseAudio");
    library.bind(into.QuerySpec, "Mix_QuerySpec");
    library.bind(into.AllocateChannels, "Mix_AllocateChannels");
    library.bind(into.LoadWAV_RW, "Mix_LoadWAV_RW");
    library.bind(into.FreeChunk, "Mix_FreeChunk");
    library.bind(into.GetChunk, "Mix_GetChunk");
    library.bind(into.PlayChannel, "Mix_PlayChannel");
    library.bind(into.HaltChannel, "Mix_HaltChannel");
    library.bind(into.Playing, "Mix_Playing");
    library.bind(into.Pause, "Mix_Pause");
    library.bind(into.Resume, "Mix_Resume");
    library.bind(into.Paused, "Mix_Paused");
    library.bind(into.Volume, "Mix_Volume");
    library.bind(into.SetPanning, "Mix_SetPanning");
    library.bind(into.LoadMUS_RW, "Mix_LoadMUS_RW");
    library.bind(into.FreeMusic, "Mix_FreeMusic");
    library.bind(into.PlayMusic, "Mix_PlayMusic");
    library.bind(into.HaltMusic, "Mix_HaltMusic");
    library.bind(into.VolumeMusic, "Mix_VolumeMusic");
}

// constinit has it set up at compile time, so it is ready even for code that runs during static
// initialisation.
constinit backends::LateLibrary<MixerLibrary> soundLibrary("libSDL2_mixer-2.0.so.0", &bindAll);

} // namespace

const MixerLibrary* MixerLibrary::open(void (*sayMissing)(const std::string& why))
{
    return soundLibrary.open(sayMissing);
}

// For use after MixerLibrary::open has returned non-null, the order MixerAudioDevice keeps.
const MixerLibrary& mixer() { return soundLibrary.functions(); }

} // namespace engine
