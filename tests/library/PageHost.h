// A media library page shown at its form's size in a temporary application directory, with the steps the
// page tests share: opening folders, waiting for listings, scrolling, answering the modal boxes.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

#include "TestAppDir.h"

class QDocumentItemWidget;
class QDocumentWidget;
class QLabel;
class QListWidget;
class TipMessageBox;

class PageHost {
public:
    // The folders are stored as the library's list before the page is built.
    explicit PageHost(const QStringList& listFolders = {});
    ~PageHost();

    [[nodiscard]] bool IsValid() const { return m_appDir.IsValid(); }
    QDocumentWidget& Page() { return *m_pPage; }
    [[nodiscard]] QString PhotoFolder() const;

    QListWidget* Folders();
    QListWidget* Grid();
    QLabel* CountLabel();
    QLabel* PathLabel();
    // The text of the page's notice, empty when none is shown.
    QString ToastText();

    // Clicks a folder row and waits for the scan (the first batch has then run).
    bool OpenFolder(int nRow);
    // Whether a scan or a listing of the page, or a look into the files that changed in its folder, is under way.
    bool ListingRuns();
    // Waits until no listing runs and the count line reads "n个项目", which the end of a listing writes, and a shown
    // page has the cells of the rows in view.
    bool WaitForCount(int nCount);
    // The record indexes of the grid's rows, in row order.
    QVector<int> RowIndexes();
    // The cells shown over the grid's rows.
    QList<QDocumentItemWidget*> ShownCells();
    // The cell showing the record; null when the record's row is not in or near the view.
    QDocumentItemWidget* Cell(int nIndex);
    // The name of the file the grid's row shows, once its cell shows it (the grid is scrolled to it); empty when
    // none does.
    QString NameAtRow(int nRow);
    // Scrolls to the end until the grid holds nRows rows.
    bool ScrollUntilRows(int nRows);

    // The modal box once it opens (called from inside its event loop, by a timer set before it opens); null when
    // none opens before a hang would be caught.
    static TipMessageBox* OpenedBox();
    // Answers the next modal box when it opens: runs inside (in the box's own event loop), types the rename
    // text when given, then confirms or cancels.
    void AnswerNextBox(bool bConfirm, const QString& sRenameText = QString(), std::function<void()> inside = {});

private:
    TestAppDir m_appDir;
    std::unique_ptr<QDocumentWidget> m_pPage;
};
