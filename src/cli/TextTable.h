#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zefa::cli {

using TextRow = std::vector<std::string>;

// Prints the rows as columns padded to their widest text, each line indented by `indent`. Texts
// lose their trailing blanks; widths count CP932 bytes, which is how wide a terminal draws them.
void printTextTable(std::ostream& out, std::vector<TextRow> rows, std::string_view indent);

} // namespace zefa::cli
