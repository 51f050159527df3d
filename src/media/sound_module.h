// The sound output as a module loaded at run time, so the sound libraries cost nothing before the
// first window is on screen.
#pragma once

#include "platform/services.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace prismvale::media {

/* Hands a function to the user-interface thread, which runs it between two events. */
using PostToUi = std::function<void(std::function<void()>)>;

/* File name of the module, beside the program. */
inline constexpr std::string_view SoundModuleFile = "prismvale-sound.so";
/* Name of the function the module exports, of type SoundModuleEntry. */
inline constexpr const char* SoundModuleEntryName = "prismvale_create_sound";

/* What the module's sound output needs: the folder of the default alert, and the way to the
   user-interface thread. */
struct SoundSetup {
    std::string dataFolder;
    PostToUi postToUi;
};

/* The module's entry: a new sound output that opens its device at once; the caller owns it. */
using SoundModuleEntry = Audio* (*)(const SoundSetup& setup);

/* Loads the module at `path` and makes its sound output; null when the module cannot be loaded
   (then the game is silent, as without a sound device). The module stays loaded. */
std::unique_ptr<Audio> loadSoundModule(const std::string& path, const SoundSetup& setup);

/* Maps the module at `path` with its libraries and stays silent about failures, so that a later
   loadSoundModule finds it ready at once: for a thread of its own, as the mapping and relocating
   of the sound libraries takes tens of milliseconds. */
void preloadSoundModule(const std::string& path);

}  // namespace prismvale::media
