/*
 * Fills an icon-mode list with one widget tile per photo and turns a click on a tile back into
 * that photo's index. SetPhotoList stores each map key in its tile, and the click handler reads it
 * from there, so list rows and photo indexes need not agree: keys 2 and 5 fill rows 0 and 1, and a
 * click on the second tile emits 5.
 */
#include "QSelectIrPhotoDialog.h"

#include "QSelectIrPhotoItemWidget.h"
#include "ui_QSelectIrPhotoDialog.h"

namespace {

const QSize kTileSize(106, 161);
constexpr int kTileSpacing = 2;

enum ChooserPage {
    NoPhotoPage = 0,
    PhotoPage = 1,
};

} // namespace

QSelectIrPhotoDialog::QSelectIrPhotoDialog(QWidget* parent)
    : QReportPopupDialog(parent)
    , ui(new Ui::QSelectIrPhotoDialog)
{
    ui->setupUi(this);
    QListWidget* pList = ui->listWidgetSelectIrPhoto;
    pList->clear();
    pList->setViewMode(QListView::IconMode);
    pList->setIconSize(kTileSize);
    pList->setSpacing(kTileSpacing);
    pList->setResizeMode(QListView::Adjust);
    pList->setMovement(QListView::Static);
    pList->setFlow(QListView::LeftToRight);
    pList->setWrapping(true);
    HideScrollBars(pList);
}

QSelectIrPhotoDialog::~QSelectIrPhotoDialog()
{
    delete ui;
}

void QSelectIrPhotoDialog::SetPhotoList(QMap<int, IrPhotoChoice> photos)
{
    // The tiles of an earlier call stay in the list behind the notice page until the next
    // non-empty map clears them.
    if (photos.isEmpty()) {
        ui->labelNoSelectIrPhoto->setText(tr("请先插入红外图"));
        ui->stackedWidgetSelectIrPhoto->setCurrentIndex(NoPhotoPage);
        return;
    }
    ui->stackedWidgetSelectIrPhoto->setCurrentIndex(PhotoPage);
    QListWidget* pList = ui->listWidgetSelectIrPhoto;
    pList->clear();
    for (auto it = photos.cbegin(); it != photos.cend(); ++it) {
        auto* pItem = new QListWidgetItem(pList);
        pItem->setSizeHint(kTileSize);
        auto* pTile = new QSelectIrPhotoItemWidget(pList);
        pTile->SetImage(it.value().image);
        pTile->SetName(it.value().name);
        pTile->SetIndex(it.key());
        pList->setItemWidget(pItem, pTile);
    }
}

void QSelectIrPhotoDialog::on_listWidgetSelectIrPhoto_itemClicked(QListWidgetItem* item)
{
    auto* pTile = qobject_cast<QSelectIrPhotoItemWidget*>(ui->listWidgetSelectIrPhoto->itemWidget(item));
    if (!pTile)
        return;
    // Directly connected receivers run before the popup closes.
    emit signal_setIrPhoto(pTile->itemIndex());
    close();
}
