/*
 * Fills a popup list with rows for one mode and remembers one current value per kind. The
 * constructor fills the font lists at once, while the area rows arrive later through
 * SetIrAreaList. Each list item is a key in the map of its kind, and the map gives the value back
 * when a row is clicked or a value is set from outside. Both ways end in TickMatchingRows, which
 * moves the tick, stores the value and emits the kind's signal.
 */
#include "QEditorComboDialog.h"

#include "QEditorComboItemWidget.h"
#include "ui_QEditorComboDialog.h"

#include <QFontDatabase>

namespace {

const QStringList kFontSizes = {"8", "10", "12", "14", "16", "18", "24", "32", "40"};

enum ComboPage {
    ListPage = 0,
    NoticePage = 1,
};

// Null when the item has no row widget of this class, so callers test the result.
QEditorComboItemWidget* RowOf(QListWidget* pList, QListWidgetItem* pItem)
{
    return qobject_cast<QEditorComboItemWidget*>(pList->itemWidget(pItem));
}

// Ticks the rows whose entry matches, makes each one's item current and its value the current one, and emits
// that value; every other row loses its tick.
template <typename T, typename Match, typename Emit>
void TickMatchingRows(QListWidget* pList, const QMap<QListWidgetItem*, T>& map, T& current, Match matches,
                      Emit emitValue)
{
    // Visits the whole map without stopping at a match, since the row ticked earlier may come
    // later in the order. If two rows hold the same value, MarkCurrent ticks both and emits twice.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QEditorComboItemWidget* pRow = RowOf(pList, it.key());
        if (!pRow)
            continue;
        const bool bMatch = matches(it.key(), it.value());
        pRow->SetTicked(bMatch);
        if (bMatch) {
            pList->setCurrentItem(it.key());
            current = it.value();
            emitValue(current);
        }
    }
}

// Makes value the current one of a kind and ticks the rows that hold it.
template <typename T, typename Emit>
void MarkCurrent(QListWidget* pList, const QMap<QListWidgetItem*, T>& map, T& current, const T& value,
                 Emit emitValue)
{
    // Stored before the search, so a value that no row holds is still remembered without a signal.
    // An area set before its list arrives is ticked by AddRow once SetIrAreaList runs.
    current = value;
    TickMatchingRows(pList, map, current, [value](QListWidgetItem*, const T& v) { return v == value; }, emitValue);
}

// Ticks the clicked row and makes its value the current one.
template <typename T, typename Emit>
void ChooseRow(QListWidget* pList, const QMap<QListWidgetItem*, T>& map, QListWidgetItem* pClicked, T& current,
               Emit emitValue)
{
    // Compares items and not values, so of two rows with equal text just the clicked one gets the
    // tick.
    TickMatchingRows(pList, map, current, [pClicked](QListWidgetItem* pItem, const T&) { return pItem == pClicked; },
                     emitValue);
}

} // namespace

QEditorComboDialog::QEditorComboDialog(QWidget* parent, int nMode)
    : QReportPopupDialog(parent)
    , ui(new Ui::QEditorComboDialog)
    , m_nMode(nMode)
{
    ui->setupUi(this);
    setFixedWidth(kWidth);
    HideScrollBars(ui->listWidgetEditorCombo);
    ui->stackedWidgetEditorCombo->setCurrentIndex(ListPage);
    // IrAreaMode gets no rows here; its list page stays empty until SetIrAreaList or ShowNoIrImage
    // is called.
    if (m_nMode == FontFamilyMode)
        FillFontFamilies();
    else if (m_nMode == FontSizeMode)
        FillFontSizes();
}

QEditorComboDialog::~QEditorComboDialog()
{
    delete ui;
}

int QEditorComboDialog::GetMode() const
{
    return m_nMode;
}

QListWidgetItem* QEditorComboDialog::AddRow(const QString& sText, bool bTicked)
{
    QListWidget* pList = ui->listWidgetEditorCombo;
    // Constructing the item with the list appends it, which has to happen before setItemWidget can
    // attach a row to it.
    auto* pItem = new QListWidgetItem(pList);
    pItem->setSizeHint(QSize(0, kRowHeight));
    auto* pRow = new QEditorComboItemWidget(pList);
    pRow->SetItem(sText, bTicked);
    if (bTicked)
        pList->setCurrentItem(pItem);
    pList->setItemWidget(pItem, pRow);
    return pItem;
}

void QEditorComboDialog::FillFontFamilies()
{
    setFixedHeight(kFontFamilyHeight);
    for (const QString& sFamily : QFontDatabase().families())
        m_fontFamilyMap.insert(AddRow(sFamily, sFamily == m_sFontFamily), sFamily);
}

void QEditorComboDialog::FillFontSizes()
{
    setFixedHeight(kFontSizeHeight);
    // The current size is compared as text: the default 16 becomes "16" and ticks the fifth row.
    // Filling the list emits none of the kind signals.
    for (const QString& sSize : kFontSizes)
        m_fontSizeMap.insert(AddRow(sSize, sSize == QString::number(m_nFontSize)), sSize.toInt());
}

void QEditorComboDialog::SetIrAreaList(const QStringList& areas)
{
    if (areas.isEmpty()) {
        ShowNotice(tr("此红外图无标记区域"));
        return;
    }
    ui->stackedWidgetEditorCombo->setCurrentIndex(ListPage);
    // The map is emptied together with the list, because clear() deletes the items whose pointers
    // are its keys.
    m_irAreaMap.clear();
    ui->listWidgetEditorCombo->clear();
    for (const QString& sArea : areas)
        m_irAreaMap.insert(AddRow(sArea, sArea == m_sIrArea), sArea);
    FitToRows(areas.size());
}

void QEditorComboDialog::ShowNoIrImage()
{
    ShowNotice(tr("请先插入红外图"));
}

void QEditorComboDialog::ShowNotice(const QString& sText)
{
    ui->labelNoEditorCombo->setText(sText);
    // Only the page changes: earlier rows and their map entries stay, so the keys remain valid
    // behind the notice.
    ui->stackedWidgetEditorCombo->setCurrentIndex(NoticePage);
    setFixedHeight(kNoticeHeight);
}

void QEditorComboDialog::SetFontFamily(const QString& sFontFamily)
{
    MarkCurrent(ui->listWidgetEditorCombo, m_fontFamilyMap, m_sFontFamily, sFontFamily,
                [this](const QString& s) { emit signal_setFontFamily(s); });
}

void QEditorComboDialog::SetFontSize(int nFontSize)
{
    MarkCurrent(ui->listWidgetEditorCombo, m_fontSizeMap, m_nFontSize, nFontSize,
                [this](int n) { emit signal_setFontSize(n); });
}

void QEditorComboDialog::SetIrArea(const QString& sIrArea)
{
    MarkCurrent(ui->listWidgetEditorCombo, m_irAreaMap, m_sIrArea, sIrArea,
                [this](const QString& s) { emit signal_setIrArea(s); });
}

// setupUi connects this slot by its name, so renaming it or the list widget would break the
// connection.
void QEditorComboDialog::on_listWidgetEditorCombo_itemClicked(QListWidgetItem* item)
{
    QListWidget* pList = ui->listWidgetEditorCombo;
    if (m_nMode == FontFamilyMode)
        ChooseRow(pList, m_fontFamilyMap, item, m_sFontFamily, [this](const QString& s) { emit signal_setFontFamily(s); });
    else if (m_nMode == FontSizeMode)
        ChooseRow(pList, m_fontSizeMap, item, m_nFontSize, [this](int n) { emit signal_setFontSize(n); });
    else if (m_nMode == IrAreaMode)
        ChooseRow(pList, m_irAreaMap, item, m_sIrArea, [this](const QString& s) { emit signal_setIrArea(s); });
    // Runs after the signal, so directly connected receivers have finished by then. Clicking the
    // row already ticked emits its value again.
    close();
}
