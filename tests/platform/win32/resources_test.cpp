/*
 * Checks the chain FindResourceW, LoadResource, LockResource and SizeofResource against blobs
 * registered at run time under a type and a number. The registry is shared by the whole process,
 * so each test unregisters what it added. A lookup that fails yields null or zero at the following
 * steps instead of an error that stops the caller.
 */
#include <gtest/gtest.h>

#include "platform/win32/win32.h"

namespace {

struct Located {
    const void* data;
    DWORD size;
};

// The way the program's entry reads an archive: {null, 0} unless both find and load succeed.
Located Locate(unsigned id, const char16_t* type = u"BIN") {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    const HGLOBAL loaded = LoadResource(module, found);
    if (!found || !loaded)
        return {nullptr, 0};
    return {LockResource(loaded), SizeofResource(module, found)};
}

TEST(Resources, RegisteredBlobsAreFoundByTypeAndId) {
    // The checks below compare addresses, not contents: locking must return the registered array
    // itself, so a blob has to outlive its registration.
    static const unsigned char main[] = {3, 0, 0, 0, 1, 2};
    static const unsigned char sound[] = {3, 0, 0, 0};
    win32::RegisterResource(u"BIN", 129, main, sizeof(main));
    win32::RegisterResource(u"BIN", 130, sound, sizeof(sound));

    const Located a = Locate(129);
    EXPECT_EQ(a.data, main);
    EXPECT_EQ(a.size, sizeof(main));
    const Located b = Locate(130);
    EXPECT_EQ(b.data, sound);
    EXPECT_EQ(b.size, sizeof(sound));
    win32::UnregisterResource(u"BIN", 129);
    win32::UnregisterResource(u"BIN", 130);
}

TEST(Resources, MissingOnesGiveNullAndZero) {
    static const unsigned char blob[] = {1};
    win32::RegisterResource(u"BIN", 132, blob, sizeof(blob));
    // Cleared first, so that the error read below can only come from the failed lookup.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(131), u"BIN"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
    EXPECT_EQ(Locate(132, u"ICON").data, nullptr);
    EXPECT_EQ(FindResourceW(nullptr, u"132", u"BIN"), nullptr); // names are ids only
    EXPECT_EQ(LoadResource(nullptr, nullptr), nullptr);
    EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
    EXPECT_EQ(LockResource(nullptr), nullptr);

    win32::UnregisterResource(u"BIN", 132);
    const Located gone = Locate(132);
    EXPECT_EQ(gone.data, nullptr);
    EXPECT_EQ(gone.size, 0u);
}

TEST(Resources, RegisteringAgainReplacesTheBlob) {
    static const unsigned char first[] = {1, 2};
    static const unsigned char second[] = {3, 4, 5};
    win32::RegisterResource(u"BIN", 200, first, sizeof(first));
    // The handle is taken before the second registration and must then give the new blob, 3 bytes
    // instead of 2. It stands for the type and number, not for the bytes registered at the time.
    const HRSRC handle = FindResourceW(nullptr, MAKEINTRESOURCEW(200), u"BIN");
    win32::RegisterResource(u"BIN", 200, second, sizeof(second));
    EXPECT_EQ(LockResource(LoadResource(nullptr, handle)), second);
    EXPECT_EQ(SizeofResource(nullptr, handle), sizeof(second));
    win32::UnregisterResource(u"BIN", 200);
}

TEST(Resources, IconsAreIconResources) {
    static const unsigned char icon[] = {0x89, 'P', 'N', 'G'};
    // Null before the registration and non-null after it shows that the icon comes from the
    // registry under the type "ICON".
    EXPECT_EQ(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(107)), nullptr);
    win32::RegisterResource(u"ICON", 107, icon, sizeof(icon));
    EXPECT_NE(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(107)), nullptr);
    win32::UnregisterResource(u"ICON", 107);
}

} // namespace
