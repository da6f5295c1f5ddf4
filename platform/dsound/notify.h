// IDirectSoundNotify of a buffer made with DSBCAPS_CTRLPOSITIONNOTIFY; keeps its buffer alive.
#pragma once

#include "platform/dsound/dsound.h"

namespace dsound {

class SoundBuffer;

class Notify final : public ComObject<IDirectSoundNotify> {
public:
    explicit Notify(SoundBuffer* buffer);

    HRESULT SetNotificationPositions(DWORD count, const DSBPOSITIONNOTIFY* positions) override;

private:
    ~Notify() override;

    SoundBuffer* buffer_;
};

} // namespace dsound
