/*
 * Builds the verification CSV header in the order the layout constants describe. The race names
 * come first, then each bet type's five names prefixed with the bet name (for example "単勝投資額").
 * Each finisher group follows as a numbered rank heading and four names, giving 15 + 40 + 90 = 145
 * columns.
 */
#include "verify/VerificationCsvLayout.h"

namespace zefa {
namespace {

constexpr std::array<std::string_view, kCsvRaceColumns> kRaceNames{
    "年月日", "場所", "R", "頭数", "コース", "距離", "競走条件", "条件コード", "Ｇ",
    "位置", "見送り", "消し頭数", "レース名", "馬場(芝)", "馬場(ダ)"};
// The header writes the trio and trifecta with a half-width 3, unlike the bet type names.
constexpr std::array<std::string_view, kCsvBetTypes> kBetNames{
    "単勝", "複勝", "枠連", "馬連", "ワイド", "馬単", "3連複", "3連単"};
constexpr std::array<std::string_view, kCsvColumnsPerBetType> kBetColumnNames{
    "投資額", "予回収率", "回収額", "回収率", "勝負期待度"};
// One name fewer than the group's columns, because each group opens with its numbered heading.
constexpr std::array<std::string_view, kCsvColumnsPerFinisher - 1> kFinisherColumnNames{
    "展開値", "複勝人気", "消", "評価"};

} // namespace

std::vector<std::string> verificationCsvHeader() {
    std::vector<std::string> header(kRaceNames.begin(), kRaceNames.end());
    for (std::string_view bet : kBetNames)
        for (std::string_view column : kBetColumnNames) header.push_back(std::string(bet) + std::string(column));
    // Gives "1着展開順" … "18着展開順", each followed by the four shared names.
    for (int n = 1; n <= kCsvFinisherGroups; ++n) {
        header.push_back(std::to_string(n) + "着展開順");
        for (std::string_view column : kFinisherColumnNames) header.emplace_back(column);
    }
    return header;
}

} // namespace zefa
