// Tests that change the process's surroundings for their own scope: a fresh temporary folder,
// environment variables and the number of descriptors it may open, each put back as it was at the end
// of the scope.
#pragma once

#include <optional>
#include <string>

namespace zxtest {

// A new folder /tmp/<prefix>-XXXXXX, removed with everything in it at the end of the scope. Path()
// is empty when it could not be made.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Sets the variable (removes it when value is null) until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value);
    ScopedVariable(const char* name, const std::string& value) : ScopedVariable(name, value.c_str()) {}
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_saved;
};

// Lets the process open at most `spare` more descriptors until the end of the scope (its soft
// RLIMIT_NOFILE lowered to the lowest free descriptor plus spare). Active() is false when it failed.
class DescriptorLimit {
public:
    explicit DescriptorLimit(int spare);
    ~DescriptorLimit();
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;
    bool Active() const { return m_active; }

private:
    bool m_active = false;
    unsigned long long m_saved = 0;
};

} // namespace zxtest
