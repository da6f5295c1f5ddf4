// IDirectSoundNotify forwarding to its buffer.
#include "platform/dsound/notify.h"

#include "platform/dsound/sound_buffer.h"

namespace dsound {

Notify::Notify(SoundBuffer* buffer) : buffer_(buffer) {
    // This object can outlive the caller's own buffer reference, so it takes one. Locking is left
    // to the buffer's method.
    buffer_->AddRef();
}

Notify::~Notify() {
    buffer_->Release();
}

HRESULT Notify::SetNotificationPositions(DWORD count, const DSBPOSITIONNOTIFY* positions) {
    return buffer_->SetNotificationPositions(count, positions);
}

} // namespace dsound
