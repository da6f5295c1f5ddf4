/*
 * Judges captured pictures by their pixels, answering yes or no, or with a running count for
 * changes. Checks of a rectangle cut it out with Crop first, while the picture check looks up
 * single points chosen when it was built. ZX_UPDATE_GOLDEN turns golden crops from comparing to
 * rewriting; it has to keep one value from a CGoldenCrop's construction through its calls, as the
 * golden is read only in the constructor.
 */
#include "tests/e2e/game/screen_checks.h"

#include <algorithm>
#include <cstdlib>

namespace e2e {

namespace {

// Compares the three low bytes one by one and ignores alpha: 0x102030 and 0x132330 are near at the
// default tolerance, 0x142030 is not.
bool Near(uint32_t a, uint32_t b, int tolerance = 3) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

bool Inside(int x, int y, SRect r) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

constexpr int kGoldenTolerance = 16;

// Alike but for lines one pixel wide: a sprite whose clip rectangle is truncated from a position a hair
// off a whole pixel gains or loses its last row or column.
bool Alike(const zxtest::Image& a, const zxtest::Image& b) {
    if (a.width != b.width || a.height != b.height)
        return false;
    // Points beyond the edge count as the same, so a differing outermost row or column still has
    // two matching neighbours.
    const auto same = [&](int x, int y) {
        return x < 0 || y < 0 || x >= a.width || y >= a.height ||
               Near(a.at(x, y), b.at(x, y), kGoldenTolerance);
    };
    // A differing pixel is forgiven if both its left and right or both its upper and lower
    // neighbours match. A lone wrong column passes, but in a 2 by 2 block each pixel has a wrong
    // neighbour in both directions, and the images differ.
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (!same(x, y) && !(same(x - 1, y) && same(x + 1, y)) && !(same(x, y - 1) && same(x, y + 1)))
                return false;
    return true;
}

// The mean colour of the middle half (in each direction) of a rectangle.
uint32_t MiddleMean(const zxtest::Image& image, SRect r) {
    // Whole-number division: 10 pixels from x = 0 give columns 2 to 6, and a rectangle one pixel
    // wide gives none.
    const SRect middle{r.x + r.width / 4, r.y + r.height / 4, r.width / 2, r.height / 2};
    const zxtest::Image crop = Crop(image, middle);
    uint64_t sums[3] = {0, 0, 0};
    for (const uint32_t pixel : crop.pixels)
        for (int c = 0; c < 3; ++c)
            sums[c] += (pixel >> (8 * c)) & 0xFF;
    const uint64_t count = crop.pixels.empty() ? 1 : crop.pixels.size();
    return 0xFF000000u | uint32_t(sums[2] / count) << 16 | uint32_t(sums[1] / count) << 8 |
           uint32_t(sums[0] / count);
}

bool Updating() {
    const char* update = std::getenv("ZX_UPDATE_GOLDEN");
    return update && *update == '1';
}

} // namespace

// The result has the size of rect even where rect leaves the image, with 0 for the pixels outside.
// Width and height must not be negative, since they are cast to size_t.
zxtest::Image Crop(const zxtest::Image& image, SRect rect) {
    zxtest::Image crop{rect.width, rect.height,
                       std::vector<uint32_t>(size_t(rect.width) * size_t(rect.height))};
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) {
            const int sx = rect.x + x, sy = rect.y + y;
            const bool inside = sx >= 0 && sy >= 0 && sx < image.width && sy < image.height;
            crop.pixels[size_t(y) * size_t(rect.width) + size_t(x)] = inside ? image.at(sx, sy) : 0;
        }
    return crop;
}

bool AllOfColour(const zxtest::Image& image, SRect rect, uint32_t colour) {
    const zxtest::Image crop = Crop(image, rect);
    for (const uint32_t pixel : crop.pixels)
        if (!Near(pixel, colour))
            return false;
    return !crop.pixels.empty();
}

CPictureCheck::CPictureCheck(const std::string& picture, int left, int top, const std::vector<SRect>& avoid,
                             SRect source, int drawnWidth) {
    zxtest::Image image;
    if (!zxtest::ReadPng(zxtest::SourcePath(picture), image))
        return;
    if (source.width == 0)
        source = {0, 0, image.width, image.height};
    if (drawnWidth == 0)
        drawnWidth = source.width;
    // The texel under a screen pixel; stretched, the texels around it must all be alike.
    const auto texel = [&](int x, int y, uint32_t* colour) {
        // Drawn 300 wide from a source of 100, screen column 150 reads source column 50.
        const int tx = source.x + int((int64_t(x) * source.width) / drawnWidth);
        const int ty = source.y + y;
        // Only the width is stretched, so blending reaches sideways; two texels either way must
        // match and lie within source.
        const int reach = drawnWidth == source.width ? 0 : 2;
        *colour = image.at(tx, ty);
        for (int u = tx - reach; u <= tx + reach; ++u)
            if (u < source.x || u >= source.x + source.width || image.at(u, ty) != *colour)
                return false;
        return (*colour >> 24) == 0xFF;
    };
    // A coarse grid, fine enough for a small picture to have a few points.
    const int stepX = std::max(1, std::min(41, drawnWidth / 6));
    const int stepY = std::max(1, std::min(37, source.height / 6));
    for (int y = std::min(7, stepY / 2); y < source.height; y += stepY)
        for (int x = std::min(5, stepX / 2); x < drawnWidth; x += stepX) {
            bool covered = false;
            for (const SRect& r : avoid)
                covered = covered || Inside(left + x, top + y, r);
            uint32_t colour = 0;
            if (!covered && texel(x, y, &colour))
                m_points.push_back({left + x, top + y, colour});
        }
}

bool CPictureCheck::Shows(const zxtest::Image& shot) const {
    for (const SPoint& p : m_points)
        if (p.x < 0 || p.y < 0 || p.x >= shot.width || p.y >= shot.height ||
            !Near(shot.at(p.x, p.y), p.colour))
            return false;
    // With no points, after an unreadable picture or full cover, the loop passes, so this turns
    // the answer into no.
    return Usable();
}

CScaledPictureCheck::CScaledPictureCheck(const std::string& picture, SRect source) {
    zxtest::Image image;
    if (zxtest::ReadPng(zxtest::SourcePath(picture), image))
        m_mean = MiddleMean(image, source);
}

bool CScaledPictureCheck::ShowsIn(const zxtest::Image& shot, SRect where) const {
    const uint32_t mean = MiddleMean(shot, where);
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((mean >> shift) & 0xFF) - int((m_mean >> shift) & 0xFF)) > 12)
            return false;
    // MiddleMean sets the alpha byte, so 0 means the picture was never read.
    return m_mean != 0;
}

CGoldenCrop::CGoldenCrop(const std::string& name, SRect rect)
    : m_path("tests/e2e/game/golden/" + name + ".png"), m_rect(rect) {
    if (!Updating())
        zxtest::ReadPng(zxtest::SourcePath(m_path), m_golden);
}

bool CGoldenCrop::Matches(const zxtest::Image& shot) {
    const zxtest::Image crop = Crop(shot, m_rect);
    if (!Updating())
        return Alike(crop, m_golden);
    const auto now = std::chrono::steady_clock::now();
    // While updating, the comparison is exact, and each change restarts the three seconds. It
    // takes repeated calls: one stores the crop, and one at least three seconds later hands it to
    // MatchesGolden.
    if (crop.pixels != m_settling.pixels) {
        m_settling = crop;
        m_unchangedSince = now;
        return false;
    }
    return now - m_unchangedSince >= std::chrono::seconds(3) && zxtest::MatchesGolden(crop, m_path);
}

testing::AssertionResult CGoldenCrop::Check(const zxtest::Image& shot) const {
    const zxtest::Image crop = Crop(shot, m_rect);
    // The tolerant comparison comes first, so that a crop Matches accepts also passes here.
    if (!Updating() && Alike(crop, m_golden))
        return testing::AssertionSuccess();
    return zxtest::MatchesGolden(crop, m_path);
}

int CChangeCounter::Changes(const zxtest::Image& shot) {
    zxtest::Image crop = Crop(shot, m_rect);
    // The first shot is only a baseline: shots A, A, B, A return 0, 0, 1, 2.
    if (!m_last.pixels.empty() && crop.pixels != m_last.pixels)
        ++m_changes;
    m_last = std::move(crop);
    return m_changes;
}

} // namespace e2e
