#pragma once

#include "jvdata/Cp932.h"
#include "verify/VerificationCsvLayout.h"

#include <array>
#include <string>
#include <vector>

namespace zefa::test {

// One bet type of a verification CSV line.
struct CsvBet {
    std::string investment;
    std::string returns;
    std::string judgement;
};

// A verification CSV line as the export writes it, with sample values to change per test (UTF-8).
struct CsvRace {
    std::string date = "2024年01月06日";
    std::string venue = "中山";
    std::string race = "11R";
    std::string runners = "16";
    std::string track = "芝右";
    std::string distance = "2000";
    std::string condition = "３上５００万";
    std::string code = "13005";
    std::string grade = "     ";
    std::string position = "ab";
    std::string skipped;
    std::string eliminated = " 3";
    std::string name = "初富士";
    std::string turfGoing = "良";
    std::string dirtGoing = "稍重";
    std::array<CsvBet, kCsvBetTypes> bets{};
    int finishers = 3;

    CsvRace& bet(int type, std::string investment, std::string returns, std::string judgement) {
        bets[size_t(type)] = {std::move(investment), std::move(returns), std::move(judgement)};
        return *this;
    }

    std::vector<std::string> fields() const {
        std::vector<std::string> out{date, venue, race, runners, track, distance, condition, code,
                                     grade, position, skipped, eliminated, name, turfGoing, dirtGoing};
        for (const CsvBet& b : bets) {
            const bool invested = !b.investment.empty() && b.investment != "0";
            out.insert(out.end(), {b.investment, "  85.0", b.returns, invested ? "  50.0" : "", b.judgement});
        }
        for (int n = 1; n <= finishers; ++n) out.insert(out.end(), {std::to_string(n), "  1.50", " 2", "　", " AA"});
        return out;
    }
};

// Fields quoted and joined by commas, CP932, without the line end.
inline std::string quotedCsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? ",\"" : "\"") + fields[i] + "\"";
    return toCp932(line);
}

inline std::string csvHeaderLine() { return quotedCsvLine(verificationCsvHeader()); }

// The file: the header and the races' lines, each ending in CR LF.
inline std::string csvFileText(const std::vector<CsvRace>& races) {
    std::string text = csvHeaderLine() + "\r\n";
    for (const CsvRace& race : races) text += quotedCsvLine(race.fields()) + "\r\n";
    return text;
}

// The data lines of a file's text again for each of `days` race days (dates "yyyy年mm月dd日", UTF-8),
// under the text's header: the lines keep everything but their date.
inline std::string repeatedOverDays(const std::string& text, const std::vector<std::string>& days) {
    const size_t headerEnd = text.find("\r\n") + 2;
    std::string out = text.substr(0, headerEnd);
    for (const std::string& day : days) {
        const std::string date = "\"" + toCp932(day) + "\"";
        for (size_t at = headerEnd; at < text.size();) {
            const size_t end = text.find("\r\n", at) + 2;
            const size_t comma = text.find(',', at);
            out += date + text.substr(comma, end - comma);
            at = end;
        }
    }
    return out;
}

} // namespace zefa::test
