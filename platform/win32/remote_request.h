// What another copy may ask of a published window over its socket: one byte per request. A copy
// that finds the window asks whether it is minimized, then asks for a restore or a raise.
#pragma once

#include <cstddef>
#include <string_view>

namespace win32 {

inline constexpr char kAskIconic = 'I'; // answered with one byte: 1 when minimized, else 0
inline constexpr char kRaise = 'F';
inline constexpr char kRestore = 'R';
// More than a copy ever sends; a client that sends more is dropped.
inline constexpr size_t kMaxRequestBytes = 4;

// The requests in what one client sends, read as it arrives.
class RemoteRequestReader {
public:
    struct Requests {
        size_t iconicQuestions = 0; // each gets its answer
        bool raise = false;
        bool restore = false;
        bool drop = false; // the client sent something else or too much: serve nothing more of it
    };

    // The requests in the next bytes the client sent. Once drop was set, nothing more is read.
    Requests Read(std::string_view bytes);

private:
    size_t m_received = 0;
    bool m_dropped = false;
};

} // namespace win32
