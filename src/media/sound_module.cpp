// The sound output as a module loaded at run time, so the sound libraries cost nothing before the
// first window is on screen.
#include "media/sound_module.h"

#include <dlfcn.h>

namespace prismvale::media {

std::unique_ptr<Audio> loadSoundModule(const std::string& path, const SoundSetup& setup)
{
    // Never closed: the sound output's code lives in it until the program ends.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return nullptr;
    const auto entry = reinterpret_cast<SoundModuleEntry>(::dlsym(module, SoundModuleEntryName));
    if (!entry)
        return nullptr;
    return std::unique_ptr<Audio>(entry(setup));
}

void preloadSoundModule(const std::string& path)
{
    // Kept open like the module loadSoundModule opens: the two are one.
    ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace prismvale::media
