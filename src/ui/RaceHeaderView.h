#pragma once

#include "display/RaceHeader.h"

class QFrame;
class QWidget;

namespace zefa {

// Writes the header into the labels under `window` that carry the header's object names
// (labels the window does not have are passed over), colours the label TFWtimeAsaLabel and the
// panel Panel3.
void showRaceHeader(QWidget& window, const RaceHeader& header);

// Panel3 of the tool bar: venue and race number large, the race's texts beside them, in labels
// named as the header names them.
QFrame* makeRaceHeaderPanel();

} // namespace zefa
