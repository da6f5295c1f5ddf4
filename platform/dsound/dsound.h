// The DirectSound 8 subset the sound subsystem plays through: a device, secondary buffers of 16-bit PCM
// with volume, looping, a play cursor and position notifications. No primary buffer, 3D, effects or
// capture. All objects are safe to use from any thread.
#pragma once

#include "platform/win32/types.h"
#include "platform/win32/unknown.h"

inline constexpr HRESULT DS_OK = S_OK;
inline constexpr HRESULT DSERR_NODRIVER = HRESULT(0x88780078u);
inline constexpr HRESULT DSERR_INVALIDPARAM = E_INVALIDARG;
inline constexpr HRESULT DSERR_INVALIDCALL = HRESULT(0x88780032u);
inline constexpr HRESULT DSERR_CONTROLUNAVAIL = HRESULT(0x8878001Eu);
inline constexpr HRESULT DSERR_BADFORMAT = HRESULT(0x88780064u);
inline constexpr HRESULT DSERR_NOAGGREGATION = HRESULT(0x80040110u);

inline constexpr DWORD DSSCL_NORMAL = 1;
inline constexpr DWORD DSSCL_PRIORITY = 2;
inline constexpr DWORD DSSCL_EXCLUSIVE = 3;
inline constexpr DWORD DSSCL_WRITEPRIMARY = 4;

inline constexpr DWORD DSBCAPS_CTRLVOLUME = 0x80;
inline constexpr DWORD DSBCAPS_CTRLPOSITIONNOTIFY = 0x100;
inline constexpr DWORD DSBCAPS_GLOBALFOCUS = 0x8000;          // focus never mutes a buffer here
inline constexpr DWORD DSBCAPS_GETCURRENTPOSITION2 = 0x10000; // the play cursor is always exact here

inline constexpr DWORD DSBPLAY_LOOPING = 0x1;
inline constexpr DWORD DSBLOCK_ENTIREBUFFER = 0x2;
inline constexpr DWORD DSBSTATUS_PLAYING = 0x1;
inline constexpr DWORD DSBSTATUS_LOOPING = 0x4;

inline constexpr LONG DSBVOLUME_MIN = -10000; // silence
inline constexpr LONG DSBVOLUME_MAX = 0;
inline constexpr DWORD DSBSIZE_MIN = 4;
inline constexpr DWORD DSBSIZE_MAX = 0x0FFFFFFF;
inline constexpr DWORD DSBFREQUENCY_MIN = 100;
inline constexpr DWORD DSBFREQUENCY_MAX = 200000;

inline constexpr WORD WAVE_FORMAT_PCM = 1;

struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;
};

struct DSBUFFERDESC {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwReserved;
    WAVEFORMATEX* lpwfxFormat;
    GUID guid3DAlgorithm;
};

// hEventNotify is an event of platform/win32 (CreateEventW); it is set when the play cursor passes
// dwOffset.
struct DSBPOSITIONNOTIFY {
    DWORD dwOffset;
    HANDLE hEventNotify;
};

inline constexpr GUID IID_IDirectSoundBuffer = {0x5a5d0001, 0x7a11, 0x4c3e, {0x9d, 0x01, 0, 0, 0, 0, 0, 1}};
inline constexpr GUID IID_IDirectSoundBuffer8 = {0x5a5d0001, 0x7a11, 0x4c3e, {0x9d, 0x01, 0, 0, 0, 0, 0, 2}};
inline constexpr GUID IID_IDirectSoundNotify = {0x5a5d0001, 0x7a11, 0x4c3e, {0x9d, 0x01, 0, 0, 0, 0, 0, 3}};

class IDirectSoundBuffer : public IUnknown {
public:
    virtual HRESULT GetCurrentPosition(DWORD* playCursor, DWORD* writeCursor) = 0;
    virtual HRESULT GetStatus(DWORD* status) = 0;
    // Without DSBLOCK_ENTIREBUFFER the region starts at offset and wraps into a second part at the end.
    virtual HRESULT Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2, DWORD* bytes2,
                         DWORD flags) = 0;
    // Plays from the current position; a one-shot buffer stops by itself at its end and rewinds.
    virtual HRESULT Play(DWORD reserved, DWORD priority, DWORD flags) = 0;
    // Hundredths of a decibel, DSBVOLUME_MIN (silence) to DSBVOLUME_MAX (as recorded).
    virtual HRESULT SetVolume(LONG volume) = 0;
    virtual HRESULT Stop() = 0;
    virtual HRESULT Unlock(void* part1, DWORD bytes1, void* part2, DWORD bytes2) = 0;
};

class IDirectSoundBuffer8 : public IDirectSoundBuffer {};

class IDirectSoundNotify : public IUnknown {
public:
    virtual HRESULT SetNotificationPositions(DWORD count, const DSBPOSITIONNOTIFY* positions) = 0;
};

class IDirectSound8 : public IUnknown {
public:
    virtual HRESULT CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** buffer,
                                      IUnknown* outer) = 0;
    virtual HRESULT SetCooperativeLevel(HWND window, DWORD level) = 0;
};

// The default device only (device must be null). DSERR_NODRIVER when no audio output can be opened.
HRESULT DirectSoundCreate8(const GUID* device, IDirectSound8** directSound, IUnknown* outer);
