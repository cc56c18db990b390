#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zefa {

// The fields of one line, kept as one byte string and the ends of its fields, which is far
// smaller than a string per field over years of lines.
class CsvFields {
public:
    size_t size() const { return ends_.size(); }
    // The field's bytes; empty for a field beyond the line's end.
    std::string_view operator[](size_t field) const {
        if (field >= ends_.size()) return {};
        const size_t begin = field == 0 ? 0 : ends_[field - 1];
        return std::string_view(bytes_).substr(begin, ends_[field] - begin);
    }
    void add(std::string_view field) {
        appendToField(field);
        endField();
    }
    // A field made in pieces: its bytes, then its end.
    void appendToField(std::string_view bytes) { bytes_.append(bytes); }
    void endField() { ends_.push_back(std::uint32_t(bytes_.size())); }
    void reserve(size_t bytes, size_t fields) {
        bytes_.reserve(bytes);
        ends_.reserve(fields);
    }

private:
    std::string bytes_;
    std::vector<std::uint32_t> ends_;
};

// One line of a verification CSV file split into its fields: comma-separated, each field either
// between double quotes (a doubled quote inside stands for one) or bare. nullopt when the line is
// not well formed: a quote inside a bare field, text after a closing quote, or an unclosed quote.
// The bytes stay CP932: neither a comma nor a quote is ever the second byte of a CP932 character.
std::optional<CsvFields> splitCsvLine(std::string_view line);

// The lines of a file's text, ended by CR LF, LF or CR alone (no field holds either); lines that are
// wholly empty are left out, so a last line end or a blank line adds nothing.
std::vector<std::string_view> csvTextLines(std::string_view text);

// A field as a number the way the file's readers take it: blanks around it are passed over, and
// anything but an optionally signed run of decimal digits is 0.
long long csvNumber(std::string_view field);

// The field without the half-width blanks (and control characters) around it.
std::string_view csvTrimmed(std::string_view field);

} // namespace zefa
