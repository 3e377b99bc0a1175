// A label of plain text over as many lines as it needs: lines break between words and, where a word is wider
// than the label (a long folder name, a long run of digits), inside the word, so that nothing lies past its edge.
#pragma once

#include <QLabel>
#include <QStringList>

class WrapAnywhereLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrapAnywhereLabel(QWidget* parent = nullptr);

    [[nodiscard]] int heightForWidth(int nWidth) const override;
    [[nodiscard]] QSize sizeHint() const override;
    // As narrow as one character: no word keeps the label wider than it is given.
    [[nodiscard]] QSize minimumSizeHint() const override;

    // The lines the text is shown in at the label's present width.
    [[nodiscard]] QStringList ShownLines() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    // Room left beside and above the text by the frame and the margins.
    [[nodiscard]] QSize Border() const;
    // Lays the text out for a text width, a layout for each paragraph; fnLine sees each line's text, its place in
    // its paragraph and the paragraph's layout. Returns the height of all lines.
    template <typename LineFunction>
    int LayOut(int nTextWidth, LineFunction fnLine) const;
};
