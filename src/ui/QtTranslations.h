#pragma once

class QCoreApplication;

namespace zefa {

// Loads Qt's own Japanese texts (Debian's qt6-translations-l10n), so that standard dialogs and
// buttons speak the program's language whatever the desktop's. False when they are not installed.
bool installJapaneseQtTexts(QCoreApplication& application);

} // namespace zefa
