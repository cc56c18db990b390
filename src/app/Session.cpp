/*
 * The settings member is built from folder, which is declared first and so is already moved in.
 */
#include "app/Session.h"

namespace zefa {

Session::Session(ProgramFolder folder_, JvLink& jvLink_, UserPort& port_, const Clock& clock_, const Registry& registry_)
    : folder(std::move(folder_)),
      settings(folder.settingsFile(), folder.root(), clock_),
      jvLink(jvLink_),
      port(port_),
      clock(clock_),
      registry(registry_) {
    // Each bet type starts with an empty list, so the bet page has lists before any race is on
    // show.
    for (const BetTypeRow& row : kBetTypes) betLists[size_t(row.type)] = emptyBetList(row.type);
}

} // namespace zefa
