// A one-line label for a name that may be longer than the room it is given: it keeps the whole text (text()) and
// shows as much of it as fits, with "…" at the end; while the text is cut, its tool tip is the whole text. The text
// is shown as written (PlainText::AsWritten): a name beginning with U+202E is not drawn backwards.
#pragma once

#include <QLabel>

class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // What the label shows at its present width, as written.
    [[nodiscard]] QString ShownText() const;

    // The label may be narrower than its text.
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    bool event(QEvent* pEvent) override;
};
