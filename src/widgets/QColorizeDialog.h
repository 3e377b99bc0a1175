// The palette picker popup of the live page: one row per palette, the palette in force ticked.
#pragma once

#include "PublicDefsData.h"

#include <QDialog>
#include <QMap>

class QListWidget;
class QListWidgetItem;

class QColorizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QColorizeDialog(QWidget* parent = nullptr);

    void InitColorizeMap();
    void InitColorizeList(int eCurrentType);
    // Returns a copy: changes a caller makes to it do not reach the dialog, and Qt's implicit
    // sharing keeps the call cheap.
    QMap<int, QString> GetColorizeMap() const { return m_mapColorizeName; }

signals:
    void signal_setColorizeType(PublicDefsData::ColorizeType eTypeId);
    void signal_resetColorize(QString sColorizeType);
    void signal_setHidden();

private slots:
    void on_listWidgetColorize_itemClicked(QListWidgetItem* item);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetupUi();
    void RetranslateUi();

    QListWidget* m_pListWidget = nullptr;
    QMap<int, QString> m_mapColorizeName;
    // The keys are plain pointers that do not notice an item's deletion, so an entry holds only
    // while its row exists and must go when the row does.
    QMap<QListWidgetItem*, int> m_mapItemToType;
};
