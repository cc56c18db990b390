#pragma once

class QString;
class QWidget;

namespace zefa {

// Brings the page whose tab reads `caption` to the front, with every page that holds it. When
// several page controls under `root` have such a tab, the outermost one wins. False when none has.
bool bringPageForward(QWidget& root, const QString& caption);

} // namespace zefa
