// WideCharToMultiByte and MultiByteToWideChar: UTF-16 <-> UTF-8 (the "ANSI" code page is UTF-8 here).
#include <algorithm>
#include <string>

#include "platform/win32/utf.h"
#include "platform/win32/win32.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Each continuation byte carries six bits: U+20AC becomes E2 82 AC. The caller replaces surrogates
// beforehand, as nothing here rejects them.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string ToUtf8(const char16_t* text, size_t length) {
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const char32_t unit = text[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < length && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            // Each half of a pair gives ten bits: D83D DE00 is 0x10000 + (0x3D << 10) + 0x200 =
            // U+1F600.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            // A surrogate without its partner is replaced alone; the unit after it is decoded on
            // its own in the next round.
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

// One code point from UTF-8 at text[i], advancing i; overlong forms, surrogates and cut sequences
// give U+FFFD and consume one byte.
char32_t DecodeUtf8(const unsigned char* text, size_t length, size_t& i) {
    const unsigned char lead = text[i];
    int extra = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // minimum is the smallest code point that needs this many bytes. C0 80 decodes to 0, below
        // 0x80, so it is refused as overlong and, byte by byte, gives two U+FFFD.
        extra = 1, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // The last byte needed is at i + extra, so this must come before the loop below reads ahead.
    // Text ending in E2 82 gives two U+FFFD, one for each byte.
    if (i + size_t(extra) >= length) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        if ((text[i + k] & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (text[i + k] & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
        ++i;
        return kReplacement;
    }
    i += size_t(extra) + 1;
    return c;
}

std::u16string ToUtf16(const char* text, size_t length) {
    std::u16string out;
    // Enough for every input, since no UTF-8 sequence yields more UTF-16 units than it has bytes.
    out.reserve(length);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (size_t i = 0; i < length;) {
        const char32_t c = DecodeUtf8(bytes, length, i);
        if (c >= 0x10000) {
            // Reverses the pairing in ToUtf8: U+1F600 less 0x10000 is 0xF600, whose upper bits
            // 0x3D give D83D and lower bits 0x200 give DE00.
            out += char16_t(0xD800 + ((c - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += char16_t(c);
        }
    }
    return out;
}

// A negative length means zero-terminated text. The terminator is counted and so converted too,
// while an explicit length adds none to the output.
template <typename Char>
size_t LengthOf(const Char* text, int length) {
    if (length >= 0)
        return size_t(length);
    size_t n = 0;
    while (text[n])
        ++n;
    return n + 1; // -1 includes the terminator
}

// Size 0 asks for the needed count and leaves out untouched, so it may be null. A buffer that is
// too small gets nothing written, not a cut-off part.
template <typename String, typename Char>
int CopyOut(const String& converted, Char* out, int size) {
    if (size == 0)
        return int(converted.size());
    if (converted.size() > size_t(size)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(converted.begin(), converted.end(), out);
    return int(converted.size());
}

} // namespace

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int length, char* out, int size,
                        LPCSTR defaultChar, BOOL* usedDefault) {
    if (usedDefault)
        *usedDefault = FALSE;
    if ((codePage != CP_ACP && codePage != CP_UTF8) || !text || length < -1 || size < 0 ||
        (size > 0 && !out)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // An empty input returns 0 without setting an error, although 0 also reports failure.
    if (length == 0)
        return 0;
    return CopyOut(ToUtf8(text, LengthOf(text, length)), out, size);
}

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int length, LPWSTR out, int size) {
    if ((codePage != CP_ACP && codePage != CP_UTF8) || !text || length < -1 || size < 0 ||
        (size > 0 && !out)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (length == 0)
        return 0;
    return CopyOut(ToUtf16(text, LengthOf(text, length)), out, size);
}

namespace win32 {

std::string ToUtf8(const char16_t* text) {
    if (!text)
        return {};
    // The :: is needed: inside win32 the plain name finds this one-argument function and hides the
    // two-argument one. The result holds no extra terminator, unlike a conversion with length -1.
    return ::ToUtf8(text, std::char_traits<char16_t>::length(text));
}

std::u16string ToUtf16(const char* text) {
    if (!text)
        return {};
    return ::ToUtf16(text, std::char_traits<char>::length(text));
}

} // namespace win32
