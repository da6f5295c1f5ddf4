// CSingleton<T>: marks a class with one process-wide instance, created and destroyed by its owner.
#pragma once

#include <new>

namespace OrvEngine {

template <typename T>
class CSingleton {
public:
    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;
    virtual ~CSingleton() = default;

    // Creates the instance unless one exists; null when allocation fails.
    static T* Create() {
        if (!s_instance)
            s_instance = new (std::nothrow) T;
        return s_instance;
    }

    static T* GetInstance() { return s_instance; }

    // The instance is still reachable through GetInstance while its destructor runs.
    static void Destroy() {
        if (!s_instance)
            return;
        delete s_instance;
        s_instance = nullptr;
    }

protected:
    CSingleton() = default;

private:
    inline static T* s_instance = nullptr;
};

} // namespace OrvEngine
