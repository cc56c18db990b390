/*
 * Finds the tab widgets under root with a tab of the caption, takes the one with the fewest
 * ancestors, selects that tab, then walks up selecting each enclosing page in every outer tab
 * widget, so the page is visible even when it lies in a hidden page.
 */
#include "ui/PageFinder.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace zefa {
namespace {

int tabIndex(const QTabWidget& pages, const QString& caption) {
    for (int i = 0; i < pages.count(); ++i)
        if (pages.tabText(i) == caption) return i;
    return -1;
}

int depth(const QWidget* widget) {
    int level = 0;
    for (; widget; widget = widget->parentWidget()) ++level;
    return level;
}

} // namespace

bool bringPageForward(QWidget& root, const QString& caption) {
    QTabWidget* found = nullptr;
    for (QTabWidget* pages : root.findChildren<QTabWidget*>())
        if (tabIndex(*pages, caption) >= 0 && (!found || depth(pages) < depth(found))) found = pages;
    if (!found) return false;
    found->setCurrentIndex(tabIndex(*found, caption));
    // A page lies in the stack of its page control.
    for (QWidget* page = found; page->parentWidget(); page = page->parentWidget())
        if (qobject_cast<QStackedWidget*>(page->parentWidget()))
            if (auto* pages = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())) pages->setCurrentWidget(page);
    return true;
}

} // namespace zefa
