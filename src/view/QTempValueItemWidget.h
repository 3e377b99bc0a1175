// One row of the temperature list: tick, shape icon and name, highest, mean and lowest temperature.
#pragma once

#include "PublicDefsData.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;

// Looks shared by the rows and the column header of the temperature list.
namespace TempValueRow {

inline constexpr int kWidth = 344;
inline constexpr int kHeight = 40;
inline constexpr int kColumnWidth = 50;
inline constexpr int kColumnHeight = 16;
inline constexpr const char* kLabelStyle = "font-family: MiSans, MiSans;\nfont-weight: 400;\nfont-size: 14px;\n"
                                           "color: #FFFFFF;\nline-height: 16px;";

// "item_select.png" when ticked, else "item_noselect.png".
QString TickIcon(bool bIsTicked);
// The row's horizontal layout: spacing 20, margins left 11, top 10, right 0, bottom 10.
QHBoxLayout* MakeLayout(QWidget* pWidget, const char* sObjectName);
// A 16 x 16 tick label showing the not-ticked icon.
QLabel* MakeTick(QWidget* parent, const char* sObjectName);
// A 50 x 16 column label in the row style.
QLabel* MakeColumn(QWidget* parent, const char* sObjectName);

} // namespace TempValueRow

class QTempValueItemWidget : public QWidget
{
    Q_OBJECT

public:
    QTempValueItemWidget(int nIndex, int eWKItemShapeType, QWidget* parent = nullptr);
    ~QTempValueItemWidget() override;

    // "P%1", "L%1", "R%1", "C%1" or "PO%1" for the kind; empty for an unknown kind.
    static QString ItemName(int nIndex, int eWKItemShapeType);

    void SetIndex(int nIndex);
    void SetTempValue(QString sMaxTempValue, QString sMinTempValue, QString sAverageTempValue);
    void SetSelected(bool bIsSelected);
    void ToggleSelected();

    int GetIndex() const { return m_nIndex; }
    PublicDefsData::WKItemShapeType GetShapeType() const;
    QString GetName() const { return m_sName; }
    bool IsSelected() const { return m_bIsSelected; }
    QString GetMaxTempValue() const;
    QString GetAverageTempValue() const;
    QString GetMinTempValue() const;

signals:
    void signal_setTempValueItemIsSelected(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType,
                                           bool bIsSelected);

private:
    void SetupUi();
    void ShowIndex();
    void ShowTick();

    QLabel* m_pLabelStatus = nullptr;
    QLabel* m_pLabelIndexIcon = nullptr;
    QLabel* m_pLabelIndex = nullptr;
    QLabel* m_pLabelMax = nullptr;
    QLabel* m_pLabelAverage = nullptr;
    QLabel* m_pLabelMin = nullptr;

    int m_nIndex = 0;
    int m_eShapeType = 0;
    QString m_sName;
    bool m_bIsSelected = false;
};
