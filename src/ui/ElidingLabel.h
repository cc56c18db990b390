#pragma once

#include <QLabel>

namespace zefa {

// A one-line label that gives way when the window is narrow: it asks for the width of its text but
// takes less, ending the text in "…" and showing all of it as its tool tip. Its size never depends
// on the text, so a new race never makes the window grow.
class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zefa
