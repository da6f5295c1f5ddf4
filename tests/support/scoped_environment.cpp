/*
 * Each constructor records what its destructor needs to undo the change, so nested scopes unwind
 * in reverse order.
 */
#include "tests/support/scoped_environment.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace zxtest {

TempFolder::TempFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp replaces the X characters in place, hence the writable, terminated copy of the
    // pattern.
    if (mkdtemp(buffer.data()))
        m_path = buffer.data();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}

ScopedVariable::ScopedVariable(const char* name, const char* value) : m_name(name) {
    // The optional stays empty for an unset variable, which keeps it apart from one set to an
    // empty string.
    if (const char* old = std::getenv(name))
        m_saved = old;
    value ? setenv(name, value, 1) : unsetenv(name);
}

ScopedVariable::~ScopedVariable() {
    m_saved ? setenv(m_name.c_str(), m_saved->c_str(), 1) : unsetenv(m_name.c_str());
}

DescriptorLimit::DescriptorLimit(int spare) {
    rlimit limit{};
    // dup returns the lowest free descriptor. If that is 5 and spare is 2, the limit becomes 7, so
    // 5 and 6 can still be opened.
    const int lowestFree = dup(0);
    if (lowestFree < 0 || getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        if (lowestFree >= 0)
            close(lowestFree);
        return;
    }
    close(lowestFree);
    m_saved = limit.rlim_cur;
    limit.rlim_cur = rlim_t(lowestFree + spare);
    m_active = setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

DescriptorLimit::~DescriptorLimit() {
    rlimit limit{};
    if (m_active && getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = rlim_t(m_saved);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace zxtest
