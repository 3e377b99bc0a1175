// The drop-down list under a value box of the editor's attribute panel: the font family of a text element
// (mode 0), its font size (mode 1) or the measured area of the IR photo a chart shows (mode 2). The current
// value's row carries a tick; choosing a row emits the mode's signal and closes the list.
#pragma once

#include "QReportPopupDialog.h"

#include <QMap>

class QListWidgetItem;

namespace Ui {
class QEditorComboDialog;
}

class QEditorComboDialog : public QReportPopupDialog
{
    Q_OBJECT

public:
    enum ComboMode {
        FontFamilyMode = 0,
        FontSizeMode = 1,
        IrAreaMode = 2,
    };
    static constexpr int kWidth = 248;
    static constexpr int kFontFamilyHeight = 696;
    static constexpr int kFontSizeHeight = 376;
    static constexpr int kNoticeHeight = 232;

    QEditorComboDialog(QWidget* parent, int nMode);
    ~QEditorComboDialog() override;

    // Make the value current and tick its row; when a row holds it, the kind's signal re-applies it.
    void SetFontFamily(const QString& sFontFamily);
    void SetFontSize(int nFontSize);
    void SetIrArea(const QString& sIrArea);

    // The areas of the bound IR photo, in the given order; an empty list shows the notice page.
    void SetIrAreaList(const QStringList& areas);
    // The chart has no IR photo bound.
    void ShowNoIrImage();

    int GetMode() const;

signals:
    void signal_setFontFamily(QString sFontFamily);
    void signal_setFontSize(int nFontSize);
    void signal_setIrArea(QString sIrArea);

public slots:
    void on_listWidgetEditorCombo_itemClicked(QListWidgetItem* item);

private:
    void FillFontFamilies();
    void FillFontSizes();
    // Appends a row showing sText, ticked when bTicked (its item then becomes current).
    QListWidgetItem* AddRow(const QString& sText, bool bTicked);
    void ShowNotice(const QString& sText);

    Ui::QEditorComboDialog* ui;
    int m_nMode;
    QString m_sFontFamily = "MiSans";
    int m_nFontSize = 16;
    QString m_sIrArea;
    QMap<QListWidgetItem*, QString> m_fontFamilyMap;
    QMap<QListWidgetItem*, int> m_fontSizeMap;
    QMap<QListWidgetItem*, QString> m_irAreaMap;
};
