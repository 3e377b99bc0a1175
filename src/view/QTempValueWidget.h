// The temperature list beside an analysis view: one row per measurement shape with its temperatures; rows
// are ticked to highlight or delete shapes.
#pragma once

#include "PublicDefsData.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QTempValueItemWidget;
class QVideoViewWidget;

class QTempValueWidget : public QWidget
{
    Q_OBJECT

public:
    QTempValueWidget(QWidget* parent, bool bShowTitle);

    // A title that fits the title label: characters from U+4E00 to U+9FA5 count 20, others 10, within 300;
    // a longer title keeps its start and ends with "...)".
    static QString ElideTitle(const QString& sTitle);

    void SetTitle(QString sTitle);
    void ClearTempValueItem();
    bool IsHaveSelectedItem() const;
    QMap<int, QStringList> GetTempValueData() const;
    // The list follows the pane's shapes and their temperatures, and the pane follows the list's ticks and
    // removals.
    void ConnectToPane(QVideoViewWidget* pPane);

    bool IsAllSelected() const { return m_bIsAllSelected; }
    QString GetTitle() const { return m_sTitle; }

signals:
    void signal_removeTempValueItem(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType);
    void signal_removeMoreTempValueItem(
        QMap<QString, QMap<int, PublicDefsData::WKItemShapeType>> mapIndexToTempValueItem);
    void signal_setTempValueItemIsSeleted(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType,
                                          bool bIsSelected);
    void signal_setDeleteBtnEnabled();

public slots:
    void slot_addTempValueItem(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType);
    void slot_setTempValue(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType, QString sMaxTempValue,
                           QString sMinTempValue, QString sAverageTempValue);
    void slot_removeItemFromScene(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType);
    void slot_removeTempValueItem();

private slots:
    void on_listWidgetTempValue_itemClicked(QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetupUi();
    void RetranslateUi();
    void UpdateHeight();
    void ShowAllTick();
    // Takes the row's list entry out of the list widget; the maps still hold the row.
    void TakeListItem(QTempValueItemWidget* pRow);
    // Drops the row from both maps.
    void ForgetRow(QTempValueItemWidget* pRow);
    void RemoveRow(QTempValueItemWidget* pRow);
    // Gives a row a new number and moves it to its new name.
    void Renumber(QTempValueItemWidget* pRow, int nIndex);
    void RenameTempValueItem();

    QWidget* m_pWidgetTitle = nullptr;
    QLabel* m_pLabelFileTitle = nullptr;
    QLabel* m_pLabelAllStatus = nullptr;
    QLabel* m_pLabelIndexTitle = nullptr;
    QLabel* m_pLabelMaxTitle = nullptr;
    QLabel* m_pLabelAverageTitle = nullptr;
    QLabel* m_pLabelMinTitle = nullptr;
    QListWidget* m_pListWidget = nullptr;

    QMap<QString, QTempValueItemWidget*> m_mapNameToItem;
    QMap<QTempValueItemWidget*, QListWidgetItem*> m_mapItemToListItem;
    const bool m_bShowTitle;
    bool m_bIsAllSelected = false;
    QString m_sTitle;
    bool m_bHasHadItems = false;
};
