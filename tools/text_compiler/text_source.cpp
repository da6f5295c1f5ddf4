/*
 * Parses a text source line by line with a small state machine. Each line is checked first, then
 * treated as a comment, an entry header or text; text lines collect until the next header or the
 * end of input, when they are joined into the table. The first fault throws, so a table is
 * returned only for a source that passed entirely.
 */
#include "tools/text_compiler/text_source.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <vector>

#include "tools/text_compiler/utf8.h"

namespace text_compiler {

namespace {

// The text is a view into the source, which must therefore outlive the parser.
struct Line {
    int number;
    std::string_view text;
};

class Parser {
public:
    Parser(std::string_view source, std::string_view name) : source_(source), name_(name) {}

    TextTable Run() {
        // A byte order mark is dropped, since otherwise the first line would not be recognised as
        // a header or comment.
        if (source_.starts_with("\xEF\xBB\xBF")) {
            source_.remove_prefix(3);
        }
        int number = 0;
        std::size_t start = 0;
        while (start < source_.size()) {
            std::size_t end = source_.find('\n', start);
            if (end == std::string_view::npos) {
                end = source_.size();
            }
            Take({++number, source_.substr(start, end - start)});
            start = end + 1;
        }
        // No header follows the last entry, so it has to be ended here.
        Flush();
        return table_;
    }

private:
    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw SourceError(std::string(name_) + ":" + std::to_string(line) + ": " + message);
    }

    // Runs on comments as well as text. It must come before any conversion in Flush, which relies
    // on the UTF-8 being valid.
    void Check(const Line& line) const {
        std::size_t bad = 0;
        if (!Utf8ToUtf16(line.text, &bad)) {
            Fail(line.number, "invalid UTF-8 at byte " + std::to_string(bad + 1) + " of the line");
        }
        for (char c : line.text) {
            if (c == '\r') {
                Fail(line.number, "carriage return (the source must use LF line ends)");
            }
            if (c == '\t') {
                Fail(line.number, "tab character (write spaces)");
            }
            // The cast keeps bytes of multi-byte characters, negative where char is signed, from
            // counting as control characters.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                Fail(line.number, "control character");
            }
        }
        if (!line.text.empty() && line.text.back() == ' ') {
            Fail(line.number, "trailing space");
        }
    }

    // Any line starting with '[' must be a header, even within an entry, so a text line cannot
    // begin with that character.
    std::optional<int> HeaderId(const Line& line) const {
        if (!line.text.starts_with('[')) {
            return std::nullopt;
        }
        // For "[12]" this takes "12"; for a lone "[" the length is 0 and the empty result is
        // refused below.
        const std::string_view digits = line.text.substr(1, line.text.size() >= 2 ? line.text.size() - 2 : 0);
        int id = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
        // Comparing end with the end of the digits refuses "[12x]", where the number parses but
        // leaves a remainder. "[-1]" parses and is caught by the sign test.
        if (!line.text.ends_with(']') || digits.empty() || error != std::errc() ||
            end != digits.data() + digits.size() || id < 0) {
            Fail(line.number, "malformed entry header '" + std::string(line.text) + "' (expected [id])");
        }
        if (id >= kTextCount) {
            Fail(line.number, "unknown text id " + std::to_string(id) + " (ids run to " +
                                  std::to_string(kTextCount - 1) + ")");
        }
        if (id == 0) {
            Fail(line.number, "text 0 is always empty and takes no entry");
        }
        return id;
    }

    void Take(const Line& line) {
        Check(line);
        if (line.text.starts_with('#')) {
            return;
        }
        if (const auto id = HeaderId(line)) {
            // The previous entry must be stored before current_ changes, because Flush files the
            // collected lines under it.
            Flush();
            // Lines are numbered from 1, so 0 means the id has not been seen.
            if (firstLine_[*id] != 0) {
                Fail(line.number, "duplicate text id " + std::to_string(*id) + " (first entry at line " +
                                      std::to_string(firstLine_[*id]) + ")");
            }
            firstLine_[*id] = line.number;
            current_ = *id;
            return;
        }
        if (current_ == 0) {
            if (!line.text.empty()) {
                Fail(line.number, "text outside an entry (start one with [id])");
            }
            return;
        }
        // Comments are not collected, so an empty line after a header and a comment still counts
        // as the beginning.
        if (lines_.empty() && line.text.empty()) {
            Fail(line.number, "text " + std::to_string(current_) + " begins with an empty line");
        }
        lines_.push_back(line);
    }

    // Ends the current entry: blank lines at its end separate entries and are dropped.
    void Flush() {
        if (current_ == 0) {
            return;
        }
        // Only closing blanks go: "A", "", "B", "" becomes "A\n\nB".
        while (!lines_.empty() && lines_.back().text.empty()) {
            lines_.pop_back();
        }
        if (lines_.empty()) {
            Fail(firstLine_[current_], "entry " + std::to_string(current_) + " has no text");
        }
        std::u16string& text = table_[current_];
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (i > 0) {
                text.push_back(u'\n');
            }
            text += *Utf8ToUtf16(lines_[i].text);
        }
        lines_.clear();
        current_ = 0;
    }

    std::string_view source_;
    std::string_view name_;
    TextTable table_{};
    std::array<int, kTextCount> firstLine_{};
    std::vector<Line> lines_;
    // 0 means no entry is open, which works because HeaderId refuses id 0.
    int current_ = 0;
};

} // namespace

TextTable ParseTextSource(std::string_view source, std::string_view sourceName) {
    return Parser(source, sourceName).Run();
}

} // namespace text_compiler
