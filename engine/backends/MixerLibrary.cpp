#include "engine/backends/MixerLibrary.h"

#include "engine/backends/SharedLibrary.h"

namespace engine {
namespace {

struct Loaded {
    MixerLibrary functions;
    std::string error;
};

Loaded load()
{
    Loaded loaded;
    backends::SharedLibrary library("libSDL2_mixer-2.0.so.0");
    MixerLibrary& m = loaded.functions;
    library.bind(m.Init, "Mix_Init");
    library.bind(m.Quit, "Mix_Quit");
    library.bind(m.OpenAudio, "Mix_OpenAudio");
    library.bind(m.CloseAudio, "Mix_CloseAudio");
    library.bind(m.QuerySpec, "Mix_QuerySpec");
    library.bind(m.AllocateChannels, "Mix_AllocateChannels");
    library.bind(m.LoadWAV_RW, "Mix_LoadWAV_RW");
    library.bind(m.FreeChunk, "Mix_FreeChunk");
    library.bind(m.GetChunk, "Mix_GetChunk");
    library.bind(m.PlayChannel, "Mix_PlayChannel");
    library.bind(m.HaltChannel, "Mix_HaltChannel");
    library.bind(m.Playing, "Mix_Playing");
    library.bind(m.Pause, "Mix_Pause");
    library.bind(m.Resume, "Mix_Resume");
    library.bind(m.Paused, "Mix_Paused");
    library.bind(m.Volume, "Mix_Volume");
    library.bind(m.SetPanning, "Mix_SetPanning");
    library.bind(m.LoadMUS_RW, "Mix_LoadMUS_RW");
    library.bind(m.FreeMusic, "Mix_FreeMusic");
    library.bind(m.PlayMusic, "Mix_PlayMusic");
    library.bind(m.HaltMusic, "Mix_HaltMusic");
    library.bind(m.VolumeMusic, "Mix_VolumeMusic");
    loaded.error = library.error();
    return loaded;
}

const Loaded& loaded()
{
    static const Loaded once = load();
    return once;
}

} // namespace

const MixerLibrary* MixerLibrary::open(std::string& error)
{
    error = loaded().error;
    return error.empty() ? &loaded().functions : nullptr;
}

const MixerLibrary& mixer() { return loaded().functions; }

} // namespace engine
