#pragma once

class QFrame;

namespace zefa {

// Panel8 above the analysis pages: when the odds on show were announced and the user bet rule of
// the race. Its labels carry the race header's names, so showRaceHeader fills them.
QFrame* makeRaceInfoPanel();

} // namespace zefa
