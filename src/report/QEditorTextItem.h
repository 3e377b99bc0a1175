// The text element of a report page: a title, subtitle or body text, and the title of page 1's header. Shows its
// text read-only until a double-click, keeps at most a maximum number of characters, grows in height with its
// text up to the element's maximum height and trims the text when it would grow beyond it.
#pragma once

#include "QWKGraphicsProxyWidget.h"
#include "ReportFileCodec.h"

class QTextDocument;
class QTextEdit;

enum TextItemKind {
    TitleTextKind = 0,
    SubtitleTextKind = 1,
    BodyTextKind = 2,
};

class QEditorTextItem : public QWKGraphicsProxyWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultMaxLength = ReportFileCodec::kMaxTextLength;

    // nHeight is replaced by the height of one line of the kind's font.
    QEditorTextItem(TextItemKind eKind, const QString& sText, int nWidth, int nHeight,
                    QGraphicsItem* parent = nullptr);

    void copyFrom(QWKGraphicsProxyWidget* other) override;

    // Replaces the text without signal_textChanged; the height rules still apply.
    void SetText(const QString& sText);
    QString GetText() const;
    void SetFontFamily(const QString& sFamily);
    void SetFontSize(int nPixelSize);
    void SetAlignment(Qt::Alignment eAlignment);
    QString GetFontFamily() const;
    int GetFontSize() const;
    Qt::Alignment GetAlignment() const;
    // Takes effect at the next change of the text.
    void SetMaxLength(int nMaxLength);
    int GetMaxLength() const;
    int GetTextKind() const;
    QTextEdit* GetEditor() const;

signals:
    void signal_textChanged(QString sText);
    void signal_sizeChangedByTitleProxy();

public slots:
    void slot_onTextChanged();

protected:
    void BeforeBodyResize(const QSize& size) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery eQuery) const override;

private:
    // Replaces the editor's text with the programmatic-change flag set.
    void ReplaceText(const QString& sText);
    void ApplyStyle();
    int OneLineHeight() const;
    // The document's height laid out at the element's current width.
    int DocumentHeight() const;
    // Height of sText laid out like the editor's document at the current width.
    int MeasureHeight(QTextDocument& measure, const QString& sText) const;
    void CutToMaxLength(const QString& sText);
    void TrimToHeightLimit();
    void FollowTextHeight(int nHeight);

    int m_eKind;
    QTextEdit* m_pEditor;
    int m_nMaxLength = kDefaultMaxLength;
    bool m_bProgrammaticChange = false;
};
