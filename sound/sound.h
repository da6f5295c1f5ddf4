// The sound subsystem's interface: sounds of the sound archive are requested by entry index and
// played by a thread of their own, which carries out requests every 100 ms. Every call is safe from
// any thread; calls made before SoundInit or after SoundShutdown do nothing.
#pragma once

#include <cstdint>

#include "platform/win32/types.h"

// Opens the device and the archive and starts the sound thread; does nothing once initialised.
// Without an audio device the system runs silent and takes every request.
void SoundInit(HWND window, const void* archive, uint32_t size);
// Stops and joins the sound thread, then deletes every sound.
void SoundShutdown();
void SoundResume();
// Both levels are fixed at -250 hundredths of a decibel.
void SoundSetSEVolume();
void SoundSetMusicVolume();
// Plays entry `index` once; indices of 48 and above are ignored.
void SoundPlaySE(uint32_t index);
// Stops the streamed slots and plays entry 40 looped.
void SoundPlayMusic();
void SoundStopAll();
void SoundStopAllSE();
// While not active every sound is muted, from the next tick on.
void SoundSetEnabled(bool active);
