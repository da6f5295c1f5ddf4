/*
 * Keeps two independent random streams behind one hidden record: a value fetched ahead from the C
 * library's rand, and a Mersenne Twister made when Draw first needs it. NextValue returns the
 * stored value before replacing it, so each new rand value is seen one call later. The hold flag
 * freezes the first stream and leaves Draw alone.
 */
#include "game/core/rand.h"

#include <cstdlib>
#include <ctime>

#include "game/core/random_source.h"

namespace tq {

struct CRand::CRandImpl {
    std::unique_ptr<SRandomSource> source;
    // Without a seed beforehand, the first NextValue returns this 0.
    int value = 0;
    bool hold = false;
};

CRand::CRand() : m_impl(std::make_unique<CRandImpl>()) {}

// Defined here because unique_ptr needs the complete CRandImpl to delete it, and the header only
// declares that type.
CRand::~CRand() = default;

int CRand::NextValue() {
    const int current = m_impl->value;
    if (!m_impl->hold)
        m_impl->value = std::rand();
    return current;
}

void CRand::SeedValue() {
    if (m_impl->hold)
        return;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_impl->value = std::rand();
}

void CRand::SetHold(bool hold) {
    m_impl->hold = hold;
}

int CRand::Draw() {
    if (!m_impl->source)
        CreateGenerator(m_impl->source, static_cast<u32>(std::time(nullptr)));
    return DrawFrom(*m_impl->source);
}

int CRand::DrawFrom(SRandomSource& source) {
    return MapToRange(source.generator(), kDrawLow, kDrawHigh, source.rangeLow, source.rangeHigh);
}

bool CRand::HasGenerator() const {
    return m_impl->source != nullptr;
}

void CRand::CreateGenerator(std::unique_ptr<SRandomSource>& slot, u32 seed) {
    slot = std::make_unique<SRandomSource>(seed == 0 ? 1u : seed);
}

int CRand::MapToRange(int x, int inLow, int inHigh, int outLow, int outHigh) {
    // Wide arithmetic throughout: the wide cases scale both spans down as the 32-bit original did, and
    // a span too small to scale is computed exactly instead of dividing by zero.
    using Wide = __int128;
    if (outLow == outHigh)
        return outLow;
    // An input range of one value gives no scale, so the middle of the output range is returned: 0
    // to 10 gives 5.
    if (inLow == inHigh)
        return static_cast<int>((Wide{outLow} + outHigh) / 2);
    const Wide outSpan = Wide{outHigh} - outLow;
    const Wide inSpan = Wide{inHigh} - inLow;
    const Wide offset = Wide{x} - inLow;
    Wide scaled = 0;
    // Scaling the spans down costs precision: from 0..32767 to 0..100000 they become 258 and 787,
    // so x = 32767 gives 99952. An output span of 32767 or less takes the exact last branch, so
    // Draw's default range returns the generator's number unchanged.
    if (outSpan > 0x7FFFFF && inSpan / 32767 != 0)
        scaled = offset * (outSpan / 32767) / (inSpan / 32767);
    else if (outSpan > 32767 && outSpan <= 0x7FFFFF && inSpan / 127 != 0)
        scaled = offset * (outSpan / 127) / (inSpan / 127);
    else
        scaled = offset * outSpan / inSpan;
    return static_cast<int>(outLow + scaled);
}

} // namespace tq
