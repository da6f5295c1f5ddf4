// TFixedVector: a list of at most N values with inline storage; appends beyond N are dropped.
#pragma once

#include <array>

template <typename T, int N>
struct TFixedVector {
    bool PushBack(const T& value) {
        if (count >= N)
            return false;
        items[count++] = value;
        return true;
    }
    void Clear() { count = 0; }
    int Size() const { return count; }
    T& operator[](int i) { return items[i]; }
    const T& operator[](int i) const { return items[i]; }
    bool Contains(const T& value) const {
        for (int i = 0; i < count; ++i)
            if (items[i] == value)
                return true;
        return false;
    }

    std::array<T, N> items{};
    int count = 0;
};
