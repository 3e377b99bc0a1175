// The popup from which a chart or table element is bound to one of the IR photos the report holds: one tile
// per photo in index order, or a notice when the report has none. A click emits the photo's index and closes.
#pragma once

#include "IrPhotoChoice.h"
#include "QReportPopupDialog.h"

#include <QMap>

class QListWidgetItem;

namespace Ui {
class QSelectIrPhotoDialog;
}

class QSelectIrPhotoDialog : public QReportPopupDialog
{
    Q_OBJECT

public:
    explicit QSelectIrPhotoDialog(QWidget* parent = nullptr);
    ~QSelectIrPhotoDialog() override;

    // Replaces the tiles with the given photos, keyed by photo index; with none, shows the notice page.
    void SetPhotoList(QMap<int, IrPhotoChoice> photos);

signals:
    void signal_setIrPhoto(int nIndex);

public slots:
    void on_listWidgetSelectIrPhoto_itemClicked(QListWidgetItem* item);

private:
    Ui::QSelectIrPhotoDialog* ui;
};
