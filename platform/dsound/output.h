// The audio output the mixer feeds: one SDL audio device of 16-bit stereo frames.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace dsound {

class Output {
public:
    // Fills interleaved stereo frames; called on the device's own thread.
    using Render = std::function<void(std::span<int16_t> stereo, uint32_t rate)>;

    // Opens the default output device, or gives null when there is none.
    static std::unique_ptr<Output> Open(Render render);
    virtual ~Output() = default;

protected:
    Output() = default;
};

} // namespace dsound
