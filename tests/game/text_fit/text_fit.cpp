/*
 * Lays one text out in a throwaway text object, reads back its line records and turns whatever
 * does not fit into sentences. FitProblems runs three checks on the same records: the horizontal
 * span of each line, the number of lines against LinesTheBoxHolds, and the places where the wrap
 * fell. The checks add up, so one text can yield several sentences.
 */
#include "tests/game/text_fit/text_fit.h"

#include <algorithm>
#include <memory>

#include "engine/file/wide_to_multi_byte.h"
#include "engine/text/render_font.h"
#include "game/common/create_render_font.h"

namespace textfit {

using namespace OrvEngine;

namespace {

// The line records of the layout, each with its box after alignment.
std::vector<CFontLine> LayOut(const std::u16string& text, const STextBox& box, u32 flags,
                              CFreeTypeFont* font) {
    // The object sits at y 0 because only horizontal places and the number of lines are read
    // afterwards.
    const std::unique_ptr<CRenderFont> object(
        CreateRenderFont({box.x, 0.0f, box.width, box.height, font, box.pixelSize, 0xFF000000u, flags}));
    object->SetLineSpacing(box.lineSpacing);
    object->SetText(text, nullptr);
    std::vector<CFontLine> lines;
    // The records belong to the object, which dies on return, so they are copied out one by one.
    const CList<CFontLine>& records = object->GetLayout().lines;
    for (i32 i = 0; i < records.GetCount(); ++i)
        lines.push_back(*records.GetAt(i));
    return lines;
}

std::string Quoted(const std::u16string& text, size_t first, size_t count) {
    return "\"" + WideToMultiByte(text.substr(first, count)) + "\"";
}

bool IsSpace(char16_t unit) {
    return unit == u' ';
}

} // namespace

i32 LinesTheBoxHolds(const STextBox& box) {
    if (box.maxLines > 0)
        return box.maxLines;
    // For 17 px text with spacing 3 the pitch is 20. In a height of 76 the second and third cells
    // end at 37 and 57 and fit; a fourth would end at 77, so the result is 3.
    const i32 pitch = static_cast<i32>(box.pixelSize + box.lineSpacing);
    i32 lines = 1;
    while (lines * pitch + static_cast<i32>(box.pixelSize) <= static_cast<i32>(box.height))
        ++lines;
    return lines;
}

std::vector<std::string> FitProblems(const std::u16string& text, const STextBox& box, CFreeTypeFont* font) {
    std::vector<std::string> problems;
    if (text.empty())
        return problems;
    // The single-line flag wins over the wrap flag when both are set.
    const bool wraps =
        (box.layoutFlags & TEXT_LAYOUT_WRAP_LINES) && !(box.layoutFlags & TEXT_LAYOUT_SINGLE_LINE);
    // A text that does not wrap is cut after its first character past the box; laid out as one line
    // instead, each of its lines shows its full width and its place after alignment.
    const std::vector<CFontLine> lines =
        LayOut(text, box, wraps ? box.layoutFlags : box.layoutFlags | TEXT_LAYOUT_SINGLE_LINE, font);

    const i32 boxLeft = static_cast<i32>(box.x);
    // The room is the part of the box that is on the screen: x -40 and width 100 leave 0 to 60.
    const i32 lo = std::max(0, boxLeft);
    const i32 hi = std::min(kScreenWidth, boxLeft + static_cast<i32>(box.width));
    for (size_t i = 0; i < lines.size(); ++i) {
        const CFontLine& line = lines[i];
        // A blank line has no span to check, yet it still counts towards the height below.
        if (line.count == 0)
            continue;
        const i32 left = boxLeft + line.left;
        const i32 right = boxLeft + line.right;
        if (left < lo || right > hi)
            problems.push_back("line " + std::to_string(i + 1) + " " + Quoted(text, line.first, line.count) +
                               " is " + std::to_string(line.right - line.left) + " px wide and spans x " +
                               std::to_string(left) + " to " + std::to_string(right) + "; the room is x " +
                               std::to_string(lo) + " to " + std::to_string(hi));
    }

    const i32 holds = LinesTheBoxHolds(box);
    if (static_cast<i32>(lines.size()) > holds)
        problems.push_back("needs " + std::to_string(lines.size()) + " lines of " +
                           std::to_string(box.pixelSize + box.lineSpacing) + " px; the box (" +
                           std::to_string(static_cast<i32>(box.height)) + " px high) holds " +
                           std::to_string(holds));

    // A wrap leaves no line-break character between two lines; it must fall next to a space.
    for (size_t i = 0; wraps && i + 1 < lines.size(); ++i) {
        const CFontLine& line = lines[i];
        const u32 next = lines[i + 1].first;
        // A gap between the two records means a line break was skipped there, so the wrap did not
        // make this split.
        if (next != line.first + line.count)
            continue;
        // The space may stand on either side of the split; next > 0 guards the look back.
        if (IsSpace(text[next]) || (next > 0 && IsSpace(text[next - 1])))
            continue;
        const size_t from = line.first;
        problems.push_back("wraps inside a word: " + Quoted(text, from, next - from) + " / " +
                           Quoted(text, next, std::min<size_t>(lines[i + 1].count, text.size() - next)));
    }
    return problems;
}

} // namespace textfit
