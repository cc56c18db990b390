#pragma once

#include "bets/BetList.h"

#include <vector>

namespace zefa::cli {

// The data rows of a list that hold a bet: a list without bets keeps one empty row, which has no
// number.
inline std::vector<int> listedBetRows(const BetList& list) {
    std::vector<int> rows;
    for (int row = 1; row <= list.dataRows(); ++row)
        if (!blankCell(list.cell(row, BetColumn::Number))) rows.push_back(row);
    return rows;
}

} // namespace zefa::cli
