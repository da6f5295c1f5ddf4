/*
 * Turns a client's bytes into a question count and flags, with a running total that spans calls,
 * so the limit holds for the whole connection. An unknown byte or an excess one sets m_dropped for
 * good.
 */
#include "platform/win32/remote_request.h"

namespace win32 {

RemoteRequestReader::Requests RemoteRequestReader::Read(std::string_view bytes) {
    Requests requests;
    // Subtracting cannot wrap, as m_received never passes the limit: after 3 bytes, 2 more are
    // refused.
    if (m_dropped || bytes.size() > kMaxRequestBytes - m_received) {
        m_dropped = true;
        requests.drop = true;
        return requests;
    }
    m_received += bytes.size();
    for (const char request : bytes) {
        switch (request) {
        case kAskIconic:
            ++requests.iconicQuestions;
            break;
        case kRaise:
            requests.raise = true;
            break;
        case kRestore:
            requests.restore = true;
            break;
        default:
            // Nothing of a client that speaks another language is carried out.
            m_dropped = true;
            return Requests{0, false, false, true};
        }
    }
    return requests;
}

} // namespace win32
