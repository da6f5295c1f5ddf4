// FindResourceW and friends over the blobs the build registers with win32::RegisterResource.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/win32/win32.h"

namespace {

// The entry's address serves as both the HRSRC and the HGLOBAL handle. The bytes are not copied,
// so they must stay valid for as long as they are registered and for as long as a caller uses a
// pointer from LockResource.
struct Resource {
    const void* data;
    size_t size;
};

// Entries are never freed while the program runs, so handles stay valid; unregistering empties one.
std::mutex g_mutex;
std::map<std::pair<std::u16string, unsigned>, std::unique_ptr<Resource>>& Registry() {
    // Built on first use and never deleted, so a registration made from another file's static
    // initialiser finds it ready, and lookups still work while the process shuts down.
    static auto* registry = new std::map<std::pair<std::u16string, unsigned>, std::unique_ptr<Resource>>;
    return *registry;
}

} // namespace

namespace win32 {

void RegisterResource(const char16_t* type, unsigned id, const void* data, size_t size) {
    if (!type)
        return;
    std::lock_guard lock(g_mutex);
    auto& entry = Registry()[{type, id}];
    // A repeated registration overwrites the existing entry in place, so a handle found earlier
    // then answers with the new data and size.
    if (!entry)
        entry = std::make_unique<Resource>();
    *entry = Resource{data, data ? size : 0};
}

void UnregisterResource(const char16_t* type, unsigned id) {
    std::lock_guard lock(g_mutex);
    auto found = Registry().find({type ? type : u"", id});
    if (found != Registry().end())
        *found->second = Resource{nullptr, 0};
}

} // namespace win32

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    // Only integer names: the build registers every resource by id.
    if (!name || !type || !IS_INTRESOURCE(name) || IS_INTRESOURCE(type)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    std::lock_guard lock(g_mutex);
    // The integer name is carried in the pointer value itself: a name made from 101 looks up id
    // 101 under the given type.
    auto found = Registry().find({type, unsigned(uintptr_t(name))});
    // An entry emptied by UnregisterResource stays in the map, so its null data has to count as
    // not found.
    if (found == Registry().end() || !found->second->data) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<HRSRC>(found->second.get());
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
    if (!resource) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return reinterpret_cast<HGLOBAL>(resource);
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
    if (!resource)
        return 0;
    std::lock_guard lock(g_mutex);
    // A handle kept from before UnregisterResource gives 0 here and null from LockResource.
    return DWORD(reinterpret_cast<const Resource*>(resource)->size);
}

LPVOID LockResource(HGLOBAL loaded) {
    if (!loaded)
        return nullptr;
    std::lock_guard lock(g_mutex);
    return const_cast<void*>(reinterpret_cast<const Resource*>(loaded)->data);
}
