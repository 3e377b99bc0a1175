/*
 * Converts between the JSON text of a report or template file and a DocumentRecord. Reading sorts
 * the pages by number, gathers their controls into one flat task list, refuses pictures that
 * declare too many pixels in all, then decodes the controls in parallel and hands them back to
 * their pages by index. Notes on content dropped, cut or replaced collect in unreadParts. Writing
 * flattens the controls in the same way and deals the encoded objects out again in order. The mode
 * decides how much travels: geometry for both kinds of file, contents and header values only for a
 * report.
 */
#include "ReportFileCodec.h"

#include "PictureDoor.h"
#include "ReportChartData.h"
#include "ReportControlType.h"
#include "ReportFileSurvey.h"
#include "ReportPageGeometry.h"
#include "ReportTableRows.h"

#include <QBuffer>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtConcurrent>

#include <climits>
#include <cmath>
#include <iterator>
#include <map>

namespace ReportFileCodec {

namespace {

// Lossless, so saving a report again costs no picture quality; a picture read as JPEG or BMP is
// written back in this format too.
const char kPictureFormat[] = "PNG";
// The most characters of a stored text that a note quotes.
constexpr int kNotedTextLength = 20;

// ---- Reading values: a value of another JSON type counts as absent ----

std::optional<QString> StringOf(const QJsonObject& object, const char* sKey)
{
    // An empty string counts as present, so a caller can tell a key stored as "" from a missing
    // one.
    const QJsonValue value = object.value(QLatin1String(sKey));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// A finite number, clamped into int range and truncated.
std::optional<int> IntOf(const QJsonObject& object, const char* sKey)
{
    const QJsonValue value = object.value(QLatin1String(sKey));
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    const double d = std::trunc(value.toDouble());
    // The range is tested on the double first, because converting a double outside int's range is
    // undefined. 3.9 gives 3, -3.9 gives -3 and 1e12 gives INT_MAX.
    if (d <= INT_MIN)
        return INT_MIN;
    if (d >= INT_MAX)
        return INT_MAX;
    return static_cast<int>(d);
}

// A photo number: its successor must stay an int too.
std::optional<int> PhotoIndexOf(const QJsonObject& object)
{
    const std::optional<int> nIndex = IntOf(object, Key::PhotoIndex);
    // IntOf turns 1e12 into INT_MAX, and adding one to that would overflow, so the largest index
    // handed out is INT_MAX - 1.
    if (nIndex && *nIndex == INT_MAX)
        return INT_MAX - 1;
    return nIndex;
}

double NumberOf(const QJsonObject& object, const char* sKey)
{
    // A missing or mistyped number reads as 0; ReadControlGeometry then clamps a size of 0 into
    // the limits and flags the change.
    const QJsonValue value = object.value(QLatin1String(sKey));
    return value.isDouble() && std::isfinite(value.toDouble()) ? value.toDouble() : 0.0;
}

QByteArray Utf8Of(const std::optional<QString>& sText)
{
    // Absent and empty text become the same empty array here, so use it only where that difference
    // does not matter.
    return sText ? sText->toUtf8() : QByteArray();
}

// ---- Contents ----

IrPhotoItemData ReadIrPhotoData(const QJsonObject& data)
{
    IrPhotoItemData ir;
    ir.nPhotoIndex = PhotoIndexOf(data);
    ir.sPhotoPath = StringOf(data, Key::PhotoPath);
    ir.sPhotoName = StringOf(data, Key::PhotoName);
    ir.sItemJson = StringOf(data, Key::ItemJsonData);
    ir.sDataJson = StringOf(data, Key::DataJsonData);
    const QByteArray imageData = Utf8Of(StringOf(data, Key::ImageData));
    if (!imageData.isEmpty())
        ir.image = Base64ToImage(imageData);
    // A plane of any other length is not a plane: the photo reads as one stored without it.
    const QByteArray tempData = QByteArray::fromBase64(Utf8Of(StringOf(data, Key::TempData)));
    if (tempData.size() == kTempDataSize)
        ir.tempData = tempData;
    return ir;
}

VlPhotoItemData ReadVlPhotoData(const QJsonObject& data)
{
    VlPhotoItemData vl;
    vl.sPhotoPath = StringOf(data, Key::PhotoPath);
    vl.sPhotoName = StringOf(data, Key::PhotoName);
    // Unlike the thermal photo's, this image is optional: a stored text that is empty or cannot be
    // decoded leaves a null image in it, while no text leaves it unset. NoteUndecoded looks for
    // the null image.
    if (const std::optional<QString> sImage = StringOf(data, Key::ImageData))
        vl.image = Base64ToImage(sImage->toUtf8());
    return vl;
}

TextItemData ReadTextData(const QJsonObject& data)
{
    TextItemData text;
    text.sText = StringOf(data, Key::Text);
    text.nFontSize = IntOf(data, Key::FontSize);
    text.sFontFamily = StringOf(data, Key::FontFamily);
    text.nAlignment = IntOf(data, Key::Alignment);
    return text;
}

ChartItemData ReadChartData(const QJsonObject& data)
{
    ChartItemData chart;
    chart.nChartType = IntOf(data, Key::ChartType);
    chart.nPhotoIndex = PhotoIndexOf(data);
    chart.sPhotoName = StringOf(data, Key::PhotoName);
    chart.sSelectArea = StringOf(data, Key::SelectArea);
    chart.chartJson = Utf8Of(StringOf(data, Key::ChartData));
    return chart;
}

TableItemData ReadTableData(const QJsonObject& data)
{
    TableItemData table;
    table.sColumnVisible = StringOf(data, Key::ColumnVisible);
    table.nPhotoIndex = PhotoIndexOf(data);
    table.sPhotoName = StringOf(data, Key::PhotoName);
    table.tableJson = Utf8Of(StringOf(data, Key::TableData));
    return table;
}

void ReadContent(const QJsonObject& data, ControlRecord& control)
{
    // Set even when no key below is found, so that ControlToJson writes contents with defaults for
    // this control instead of an empty object.
    control.bHasContent = true;
    const int nType = control.nType;
    // The last branch needs no test: CollectControls passes on types 2 to 11 only, and photos (2,
    // 3), texts (4 to 6) and charts (7, 8) are taken before it, which leaves tables (9 to 11).
    if (nType == IrPhotoControl)
        control.ir = ReadIrPhotoData(data);
    else if (nType == VlPhotoControl)
        control.vl = ReadVlPhotoData(data);
    else if (ReportControlTypes::IsText(nType))
        control.text = ReadTextData(data);
    else if (ReportControlTypes::IsChart(nType))
        control.chart = ReadChartData(data);
    else
        control.table = ReadTableData(data);
}

void WriteImage(QJsonObject& object, const QImage& image)
{
    // ImageToBase64 returns nothing for a null image or a failed save, and the key is then left
    // out rather than written empty.
    const QByteArray base64 = ImageToBase64(image, kPictureFormat);
    if (!base64.isEmpty())
        object.insert(Key::ImageData, QString::fromLatin1(base64));
}

QJsonObject WriteContent(const ControlRecord& control)
{
    QJsonObject data;
    const int nType = control.nType;
    if (nType == IrPhotoControl) {
        const IrPhotoItemData& ir = control.ir;
        // Absent fields are written with defaults: an empty string, -1 for a photo index, 0 for a
        // font size, alignment or chart type. Read back, they count as present.
        data.insert(Key::PhotoPath, ir.sPhotoPath.value_or(QString()));
        data.insert(Key::PhotoName, ir.sPhotoName.value_or(QString()));
        data.insert(Key::PhotoIndex, ir.nPhotoIndex.value_or(-1));
        data.insert(Key::ItemJsonData, ir.sItemJson.value_or(QString()));
        data.insert(Key::DataJsonData, ir.sDataJson.value_or(QString()));
        WriteImage(data, ir.image);
        // Written even when there is no plane; the empty string reads back as no plane and raises
        // no note in NoteUndecoded.
        data.insert(Key::TempData, QString::fromLatin1(ir.tempData.toBase64()));
    } else if (nType == VlPhotoControl) {
        const VlPhotoItemData& vl = control.vl;
        data.insert(Key::PhotoPath, vl.sPhotoPath.value_or(QString()));
        data.insert(Key::PhotoName, vl.sPhotoName.value_or(QString()));
        if (vl.image)
            WriteImage(data, *vl.image);
    } else if (ReportControlTypes::IsText(nType)) {
        const TextItemData& text = control.text;
        data.insert(Key::Text, text.sText.value_or(QString()));
        data.insert(Key::FontSize, text.nFontSize.value_or(0));
        data.insert(Key::FontFamily, text.sFontFamily.value_or(QString()));
        data.insert(Key::Alignment, text.nAlignment.value_or(0));
    } else if (ReportControlTypes::IsChart(nType)) {
        const ChartItemData& chart = control.chart;
        data.insert(Key::ChartType, chart.nChartType.value_or(0));
        data.insert(Key::PhotoIndex, chart.nPhotoIndex.value_or(-1));
        data.insert(Key::PhotoName, chart.sPhotoName.value_or(QString()));
        data.insert(Key::SelectArea, chart.sSelectArea.value_or(QString()));
        // Goes in as a string, not as a nested object, because ReadChartData accepts a string
        // only; empty contents leave the key out.
        if (!chart.chartJson.isEmpty())
            data.insert(Key::ChartData, QString::fromUtf8(chart.chartJson));
    } else if (ReportControlTypes::IsTable(nType)) {
        const TableItemData& table = control.table;
        data.insert(Key::ColumnVisible, table.sColumnVisible.value_or(QString()));
        data.insert(Key::PhotoIndex, table.nPhotoIndex.value_or(-1));
        data.insert(Key::PhotoName, table.sPhotoName.value_or(QString()));
        if (!table.tableJson.isEmpty())
            data.insert(Key::TableData, QString::fromUtf8(table.tableJson));
    }
    return data;
}

// The picture text of page 1's header logo object, the last one when there are several.
std::optional<QString> LogoText(const QJsonArray& controls)
{
    std::optional<QString> sLogo;
    for (const QJsonValue& value : controls) {
        const QJsonObject object = value.toObject();
        if (IntOf(object, Key::Type) == HeaderLogoControl) {
            // A later logo object without a picture text does not undo an earlier one that had it.
            if (const std::optional<QString> sImage = StringOf(object, Key::ImageData))
                sLogo = sImage;
        }
    }
    return sLogo;
}

// The header objects of page 1 from its control array.
HeaderRecord ReadHeader(const QJsonArray& controls)
{
    HeaderRecord header;
    for (const QJsonValue& value : controls) {
        const QJsonObject object = value.toObject();
        // The optional is compared as it is: the title's type code is 0, so defaulting a missing
        // type to 0 would take an untyped object for the title.
        if (IntOf(object, Key::Type) == HeaderTitleControl) {
            if (const std::optional<QString> sTitle = StringOf(object, Key::Text))
                header.sTitle = sTitle;
        }
    }
    // The logo is set whenever a text was found, and holds a null image when that text is empty or
    // cannot be decoded. Read depends on this when it looks into the logo.
    if (const std::optional<QString> sLogo = LogoText(controls))
        header.logo = Base64ToImage(sLogo->toUtf8());
    return header;
}

// Page 1's header objects: the title and the logo.
QJsonArray HeaderToJson(const PageRecord& page, ReportFileType eMode)
{
    QJsonArray controls;
    if (page.nNumber != 1)
        return controls;
    QJsonObject title{{Key::Type, HeaderTitleControl}};
    QJsonObject logo{{Key::Type, HeaderLogoControl}};
    if (eMode == ReportFileKind) {
        title.insert(Key::Text, page.header.sTitle.value_or(QString()));
        const QImage image = page.header.logo.value_or(QImage());
        // Here the key is written even without a logo, unlike in WriteImage. The null test also
        // spares the warning ImageToBase64 gives for a null image.
        logo.insert(Key::ImageData, image.isNull() ? QString() : QString::fromLatin1(ImageToBase64(image, kPictureFormat)));
    }
    controls.append(title);
    controls.append(logo);
    return controls;
}

// One control object to read, with what its reading depends on.
struct ControlTask {
    // The task holds what a worker needs, so ReadControl takes nothing from the document being
    // built. Copying the object is cheap, since QJsonObject shares its data.
    QJsonObject object;
    qreal contentTop = 0;
    ReportFileType eMode = ReportFileKind;
    int nPosition = 0; // in the page's control array, from 1
};

// A table's columns and rows as the element shows them, noted where they differ from what is stored.
void TakeTableAsShown(ControlRecord& control)
{
    // The table types are consecutive, so types 9, 10 and 11 give kinds 0, 1 and 2; a type
    // inserted between them would shift the kinds.
    const int nKind = control.nType - TemperatureTableControl;
    TableItemData& table = control.table;
    if (table.sColumnVisible) {
        const QString sShown = ReportTableRows::ShownColumns(*table.sColumnVisible, nKind);
        // Whole texts are compared, while the note quotes at most the first 20 stored characters,
        // which keeps it short however long the text is.
        if (sShown != *table.sColumnVisible)
            control.unread.append(QStringLiteral("columns stored as \"%1\", shown as \"%2\"")
                                      .arg(table.sColumnVisible->left(kNotedTextLength), sShown));
        table.sColumnVisible = sShown;
    }
    const ReportTableRows::StoredRows stored = ReportTableRows::FromJson(table.tableJson);
    const int nMaxRows = ReportTableRows::MaxRowsOf(nKind);
    if (stored.rows.size() > nMaxRows) {
        control.unread.append(QStringLiteral("%1 stored rows, more than the %2 of its kind of table")
                                  .arg(stored.rows.size())
                                  .arg(nMaxRows));
        table.tableJson = ReportTableRows::ToJson(stored.bHasData, stored.rows.mid(0, nMaxRows));
    }
}

void NoteUndecoded(const QJsonObject& data, ControlRecord& control)
{
    if (control.nType == IrPhotoControl) {
        // The element keeps no photo without a picture: its plane, shapes and parameters go with it.
        if (control.ir.image.isNull())
            control.unread.append(QStringLiteral("a thermal photo whose picture could not be decoded"));
        else if (!Utf8Of(StringOf(data, Key::TempData)).isEmpty() && control.ir.tempData.isEmpty())
            control.unread.append(QStringLiteral("a temperature plane of another size"));
    } else if (control.nType == VlPhotoControl) {
        // A note needs a picture text that was not empty but gave a null image. An empty text
        // means no picture, and a missing one leaves the optional unset.
        if (control.vl.image && control.vl.image->isNull() && !Utf8Of(StringOf(data, Key::ImageData)).isEmpty())
            control.unread.append(QStringLiteral("a picture that could not be decoded"));
    } else if (ReportControlTypes::IsChart(control.nType) && !control.chart.chartJson.isEmpty()) {
        // The element shows an empty chart for contents it cannot read, and what it shows otherwise than stored as
        // it shows it; it writes back what it shows. Read as the element reads it, the element takes it as read.
        control.chart.stored = std::make_shared<const ReportChartData::StoredChart>(
            ReportChartData::ReadStoredChart(control.nType == LineChartControl, control.chart.chartJson));
        const ReportChartData::ReadResult& result = control.chart.stored->result;
        if (!result.bRead)
            control.unread.append(QStringLiteral("chart contents that could not be decoded"));
        for (const QString& sChange : result.changes)
            control.unread.append(QStringLiteral("chart contents with ") + sChange);
    } else if (ReportControlTypes::IsTable(control.nType)) {
        const QByteArray& json = control.table.tableJson;
        const ReportTableRows::StoredRows stored = ReportTableRows::FromJson(json);
        // Contents also count as undecodable when they parse and claim data but have no rows. An
        // empty text, or one that parses, claims no data and has no rows, passes without a note.
        if (!json.isEmpty() && (!stored.bParsed || (!stored.bHasRows && stored.bHasData)))
            control.unread.append(QStringLiteral("table contents that could not be decoded"));
        // Comes last because it may replace tableJson, which json refers to.
        TakeTableAsShown(control);
    }
}

// The first nMax characters of a text, without half of a character of two halves.
QString Beginning(const QString& sText, int nMax)
{
    if (sText.size() <= nMax)
        return sText;
    // QString counts UTF-16 units. With nMax 20, a high surrogate at index 19 has its other half
    // at index 20, beyond the cut, so only 19 units are kept.
    const int nLength = sText.at(nMax - 1).isHighSurrogate() ? nMax - 1 : nMax;
    return sText.left(nLength);
}

// A text longer than the editor takes keeps its beginning, noted with what it held.
void TakeText(std::optional<QString>& sText, int nMax, const QString& sWhat, QStringList& unread)
{
    if (!sText || sText->size() <= nMax)
        return;
    unread.append(QStringLiteral("%1 of %2 characters, more than the %3 the editor takes").arg(sWhat).arg(sText->size())
                      .arg(nMax));
    sText = Beginning(*sText, nMax);
}

// What of a text element's content the editor cannot take as it stands.
void NoteTextBeyondLimits(TextItemData& text, QStringList& unread)
{
    TakeText(text.sText, kMaxTextLength, QStringLiteral("a text"), unread);
    // Alignment flags beyond the horizontal and vertical ones are no alignment the editor sets (a number beyond the
    // int range reads as the largest int, which holds them all).
    const int nAlignmentMask = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask;
    // The mask covers the bits 0x1FF: centred both ways, 0x84, passes, while 1024 or a negative
    // number is dropped. WriteContent writes a dropped alignment as 0.
    if (text.nAlignment && (*text.nAlignment < 0 || (*text.nAlignment & ~nAlignmentMask) != 0)) {
        unread.append(QStringLiteral("an alignment of %1, which the editor does not set").arg(*text.nAlignment));
        text.nAlignment.reset();
    }
    // A size outside the range is not moved to the nearest limit but becomes absent.
    if (text.nFontSize && (*text.nFontSize < kMinFontSize || *text.nFontSize > kMaxFontSize)) {
        unread.append(QStringLiteral("a font size of %1 px, outside the %2 to %3 px the editor takes")
                          .arg(*text.nFontSize)
                          .arg(kMinFontSize)
                          .arg(kMaxFontSize));
        text.nFontSize.reset();
    }
}

ControlRecord ReadControl(const ControlTask& task)
{
    // Geometry comes first because it sets nType, on which the notes and the reading of the
    // contents depend.
    ControlRecord control = ReadControlGeometry(task.object, task.contentTop);
    // This assigns the list, so it must stand before the steps that append to it.
    control.unread = ReportFileSurvey::ControlNotes(task.object, control.nType, task.eMode);
    const QJsonValue itemData = task.object.value(QLatin1String(Key::ItemData));
    // An empty object carries nothing to apply, and is written back as one.
    if (task.eMode == ReportFileKind && itemData.isObject() && !itemData.toObject().isEmpty()) {
        ReadContent(itemData.toObject(), control);
        NoteUndecoded(itemData.toObject(), control);
        if (ReportControlTypes::IsText(control.nType))
            NoteTextBeyondLimits(control.text, control.unread);
    }
    return control;
}

// The pixels the picture of a control object declares: a report's thermal or visible photo.
qint64 ControlPixels(const ControlTask& task)
{
    const std::optional<int> nType = IntOf(task.object, Key::Type);
    // A missing type differs from both photo types and so also counts 0. A template's contents are
    // not read, so its pictures do not count either.
    if (task.eMode != ReportFileKind || (nType != IrPhotoControl && nType != VlPhotoControl))
        return 0;
    const QJsonObject data = task.object.value(QLatin1String(Key::ItemData)).toObject();
    return DeclaredPixels(Utf8Of(StringOf(data, Key::ImageData)));
}

void AddPixels(qint64& nSum, qint64 nPixels)
{
    // QtConcurrent calls the reducing function from one thread at a time, so the sum needs no
    // lock; the order of adding does not change it.
    nSum += nPixels;
}

// The control objects of known types, in order; what is left out is noted with the page number nPage. Elements
// after the kMaxElements-th of the document (counted in tasks) are left out and counted in nBeyondDocument.
void CollectControls(const QJsonArray& controls, ReportFileType eMode, qreal contentTop, int nPage,
                     QVector<ControlTask>& tasks, QStringList& unread, int& nBeyondDocument)
{
    // Counts every entry, header objects and rejected ones too, so that notes name the place in
    // the file: after a title and a logo, the first photo is element 3.
    int nPosition = 0;
    int nTaken = 0;
    int nBeyond = 0;
    for (const QJsonValue& value : controls) {
        ++nPosition;
        const QString sWhere = QStringLiteral("page %1, element %2: ").arg(nPage).arg(nPosition);
        const QJsonObject object = value.toObject();
        const std::optional<int> nType = IntOf(object, Key::Type);
        // The page's limit is tested before the document's, so an element beyond both is counted
        // once, for the page. Equality is enough, as both counts grow by one and are tested before
        // each addition.
        if (nType && ReportControlTypes::IsPageControl(*nType) && nTaken == ReportPageGeometry::kMaxPageControls) {
            ++nBeyond;
        } else if (nType && ReportControlTypes::IsPageControl(*nType) && tasks.size() == kMaxElements) {
            ++nBeyondDocument;
        } else if (nType && ReportControlTypes::IsPageControl(*nType)) {
            tasks.append({object, contentTop, eMode, nPosition});
            ++nTaken;
        } else if (nType && (*nType == HeaderTitleControl || *nType == HeaderLogoControl) && nPage == 1) {
            for (const QString& sNote : ReportFileSurvey::HeaderNotes(object, *nType, eMode))
                unread.append(sWhere + sNote);
        } else if (nType && (*nType == HeaderTitleControl || *nType == HeaderLogoControl)) {
            unread.append(sWhere + QStringLiteral("a header element on another page than the first"));
        } else if (nType) {
            unread.append(sWhere + QStringLiteral("an element of unknown type %1").arg(*nType));
        } else {
            unread.append(sWhere + QStringLiteral("an element without a type"));
        }
    }
    // One note per page with the number left out, rather than one for each element; the count for
    // the whole document goes back to Read, which notes it after the last page.
    if (nBeyond > 0)
        unread.append(QStringLiteral("page %1: %2 elements beyond the %3 a page holds")
                          .arg(nPage)
                          .arg(nBeyond)
                          .arg(ReportPageGeometry::kMaxPageControls));
}

// A control to write.
struct WriteTask {
    // Points into the document given to Write, which must stay unchanged until the parallel
    // encoding ends. Write blocks until then.
    const ControlRecord* pControl = nullptr;
    ReportFileType eMode = ReportFileKind;
};

QJsonObject WriteControl(const WriteTask& task)
{
    return ControlToJson(*task.pControl, task.eMode);
}

} // namespace

// ---- Writing ----

QJsonObject WriteControlGeometry(const ControlRecord& control)
{
    QJsonObject object;
    object.insert(Key::Index, control.nIndex);
    object.insert(Key::Type, control.nType);
    object.insert(Key::Position, QJsonObject{{Key::X, control.pos.x()}, {Key::Y, control.pos.y()}});
    object.insert(Key::Size, QJsonObject{{Key::Width, control.size.width()}, {Key::Height, control.size.height()}});
    return object;
}

QJsonObject ControlToJson(const ControlRecord& control, ReportFileType eMode)
{
    QJsonObject object = WriteControlGeometry(control);
    // A template gets no contents key at all. A report's control without contents gets an empty
    // object, which ReadControl passes over.
    if (eMode == ReportFileKind)
        object.insert(Key::ItemData, control.bHasContent ? WriteContent(control) : QJsonObject());
    return object;
}

QJsonObject PageToJson(const PageRecord& page, ReportFileType eMode)
{
    // Header objects come first in the array, then the controls. Write builds the same object from
    // controls encoded in parallel, so a change to the page's form belongs in both.
    QJsonArray controls = HeaderToJson(page, eMode);
    for (const ControlRecord& control : page.controls)
        controls.append(ControlToJson(control, eMode));
    return QJsonObject{{Key::Controls, controls}, {Key::PageNumber, page.nNumber}};
}

QByteArray Write(const DocumentRecord& document, ReportFileType eMode)
{
    // The controls' contents, their pictures above all, are encoded side by side.
    QVector<WriteTask> tasks;
    for (const PageRecord& page : document.pages) {
        for (const ControlRecord& control : page.controls)
            tasks.append({&control, eMode});
    }
    // blockingMapped returns the results in the order of the tasks, whichever finishes first, and
    // the loop below relies on that.
    const QVector<QJsonObject> controls = QtConcurrent::blockingMapped<QVector<QJsonObject>>(tasks, WriteControl);

    QJsonArray pages;
    int nNext = 0;
    for (const PageRecord& page : document.pages) {
        QJsonArray array = HeaderToJson(page, eMode);
        // nNext runs on across the pages: with pages of 2 and 3 controls, the second takes results
        // 2, 3 and 4.
        for (int i = 0; i < page.controls.size(); ++i)
            array.append(controls[nNext++]);
        pages.append(QJsonObject{{Key::Controls, array}, {Key::PageNumber, page.nNumber}});
    }
    QJsonObject root;
    root.insert(Key::Pages, pages);
    root.insert(Key::ShowTitle, document.bShowTitle.value_or(true));
    root.insert(Key::ShowLogo, document.bShowLogo.value_or(true));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// ---- Reading ----

ControlRecord ReadControlGeometry(const QJsonObject& object, qreal contentTop)
{
    ControlRecord control;
    control.nIndex = IntOf(object, Key::Index).value_or(0);
    control.nType = IntOf(object, Key::Type).value_or(0);
    const QJsonObject position = object.value(QLatin1String(Key::Position)).toObject();
    const QJsonObject size = object.value(QLatin1String(Key::Size)).toObject();

    const QRectF content = ReportPageGeometry::ContentRect(contentTop);
    ReportElementGeometry::SizeLimits limits =
        ReportPageGeometry::SizeLimitsOf(control.nType, static_cast<int>(content.height()));
    // A table's rows may take it past its usual maximum, up to a whole page; a text is one line of its font
    // high, which may be below the page's placement height.
    if (ReportControlTypes::IsTable(control.nType))
        limits.nMaxHeight = static_cast<int>(content.height());
    if (ReportControlTypes::IsText(control.nType))
        limits.nMinHeight = 1;
    const QSizeF storedSize(NumberOf(size, Key::Width), NumberOf(size, Key::Height));
    const QPointF storedPos(NumberOf(position, Key::X), NumberOf(position, Key::Y));
    // The size is settled first, because how far the element may move depends on it.
    control.size = ReportElementGeometry::ClampSize(storedSize, limits);
    control.pos = ReportElementGeometry::ClampMove(storedPos, control.size, content);
    // Qt compares sizes and points with a small tolerance, so rounding noise does not count as a
    // change.
    control.bGeometryChanged = control.size != storedSize || control.pos != storedPos;
    return control;
}

bool Read(const QByteArray& bytes, ReportFileType eMode, DocumentRecord& document, ReadError* pError)
{
    // Cleared first so that nothing of an earlier document survives a refusal.
    document = DocumentRecord();
    const auto Refuse = [pError](ReadError eError) {
        if (pError)
            *pError = eError;
        return false;
    };
    // Text that is no JSON object yields an empty object, hence no pages, and ends below as
    // NoPages.
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    const QJsonArray pages = root.value(QLatin1String(Key::Pages)).toArray();
    QStringList unread = ReportFileSurvey::RootNotes(root);

    // By number, a later page of the same number in place of the earlier; pages without a number are left out.
    std::map<int, QJsonObject> byNumber;
    int nEntry = 0;
    for (const QJsonValue& value : pages) {
        ++nEntry;
        const QJsonObject page = value.toObject();
        const std::optional<int> nNumber = IntOf(page, Key::PageNumber);
        if (!nNumber)
            unread.append(QStringLiteral("page entry %1: no page number").arg(nEntry));
        else if (byNumber.count(*nNumber) != 0)
            unread.append(QStringLiteral("page entry %1: page number %2 again").arg(nEntry).arg(*nNumber));
        if (nNumber)
            byNumber[*nNumber] = page;
    }
    if (byNumber.empty())
        return Refuse(ReadError::NoPages);
    if (byNumber.size() > size_t(kMaxDocumentPages)) {
        unread.append(QStringLiteral("%1 pages beyond the %2 a report holds").arg(byNumber.size() - kMaxDocumentPages)
                          .arg(kMaxDocumentPages));
        // Drops the pages with the highest numbers. The size test above keeps std::next from
        // stepping past the end.
        byNumber.erase(std::next(byNumber.begin(), kMaxDocumentPages), byNumber.end());
    }

    QVector<ControlTask> tasks;
    QVector<int> pageOfTask;
    int nBeyondDocument = 0;
    int nNumber = 0;
    // The map hands out pages in ascending stored number, and they are renumbered without gaps:
    // entries 5, 2 and 5 become page 1 (stored 2) and page 2 (the later 5).
    for (const auto& [nStored, object] : byNumber) {
        Q_UNUSED(nStored)
        PageRecord page;
        page.nNumber = ++nNumber;
        for (const QString& sNote : ReportFileSurvey::PageNotes(object))
            unread.append(QStringLiteral("page %1: ").arg(page.nNumber) + sNote);
        const int nTasksBefore = tasks.size();
        CollectControls(object.value(QLatin1String(Key::Controls)).toArray(), eMode,
                        page.nNumber == 1 ? ReportPageGeometry::kHeaderContentTop : ReportPageGeometry::kTopMargin,
                        page.nNumber, tasks, unread, nBeyondDocument);
        // One entry per task added for this page. pages.size() is this page's index because the
        // page is appended only afterwards: pages with 2, 0 and 1 controls give 0, 0, 2.
        pageOfTask.insert(pageOfTask.size(), tasks.size() - nTasksBefore, document.pages.size());
        document.pages.append(page);
    }
    if (nBeyondDocument > 0)
        unread.append(QStringLiteral("%1 elements beyond the %2 a report holds").arg(nBeyondDocument).arg(kMaxElements));
    // The page of the lowest number, whatever that is; the map is not empty, or the reading would
    // have ended above.
    const QJsonArray firstPage = byNumber.begin()->second.value(QLatin1String(Key::Controls)).toArray();

    // What every picture declares, from its header, before a single pixel is decoded.
    if (eMode == ReportFileKind) {
        // The tasks hold only the elements kept, so pictures of those left out do not count.
        qint64 nPixels = QtConcurrent::blockingMappedReduced<qint64>(tasks, ControlPixels, AddPixels);
        nPixels += DeclaredPixels(LogoText(firstPage).value_or(QString()).toUtf8());
        if (nPixels > kMaxDocumentPixels) {
            qWarning() << "Pictures of" << nPixels << "pixels in all, more than a document may hold";
            // The pages gathered so far go too, so that a refused document is an empty record.
            document = DocumentRecord();
            return Refuse(ReadError::PicturesTooLarge);
        }
        document.pages.first().header = ReadHeader(firstPage);
        QStringList titleNotes;
        TakeText(document.pages.first().header.sTitle, kMaxTitleLength, QStringLiteral("a header title"), titleNotes);
        for (const QString& sNote : titleNotes)
            unread.append(QStringLiteral("page 1: ") + sNote);
        // The logo may be dereferenced because a non-empty text from the same array made
        // ReadHeader set it.
        if (!LogoText(firstPage).value_or(QString()).isEmpty() && document.pages.first().header.logo->isNull())
            unread.append(QStringLiteral("page 1: a logo that could not be decoded"));
    }

    // Controls of every page read side by side: their pictures are decoded then.
    const QVector<ControlRecord> controls = QtConcurrent::blockingMapped<QVector<ControlRecord>>(tasks, ReadControl);
    // Results come back in task order, so i also indexes tasks and pageOfTask, and controls keep
    // their order within a page.
    for (int i = 0; i < controls.size(); ++i) {
        PageRecord& page = document.pages[pageOfTask[i]];
        for (const QString& sNote : controls[i].unread)
            unread.append(QStringLiteral("page %1, element %2: ").arg(page.nNumber).arg(tasks[i].nPosition) + sNote);
        page.controls.append(controls[i]);
    }
    document.unreadParts = unread;

    // A flag of another type than boolean stays unset, and Write then stores true.
    const QJsonValue showTitle = root.value(QLatin1String(Key::ShowTitle));
    if (showTitle.isBool())
        document.bShowTitle = showTitle.toBool();
    const QJsonValue showLogo = root.value(QLatin1String(Key::ShowLogo));
    if (showLogo.isBool())
        document.bShowLogo = showLogo.toBool();
    if (pError)
        *pError = ReadError::None;
    return true;
}

// ---- Pictures ----

QByteArray ImageToBase64(const QImage& image, const char* sFormat)
{
    if (image.isNull()) {
        qWarning() << "图像为空，无法转换";
        return QByteArray();
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    // A failed save may leave part of a picture in the array, so an empty one is returned instead.
    if (!image.save(&buffer, sFormat)) {
        qWarning() << "图像保存失败，格式:" << sFormat;
        return QByteArray();
    }
    return encoded.toBase64();
}

qint64 DeclaredPixels(const QByteArray& base64)
{
    if (base64.isEmpty())
        return 0;
    const PictureDoor::Look look =
        PictureDoor::Inspect(QByteArray::fromBase64(base64), PictureDoor::Taken::PngJpegBmp);
    // One factor is widened before multiplying: 60000 by 60000 is 3,600,000,000, beyond int's
    // range. A picture that is not accepted counts 0.
    return look.eVerdict == PictureDoor::Verdict::Taken ? qint64(look.size.width()) * look.size.height() : 0;
}

QImage Base64ToImage(const QByteArray& bytes)
{
    // No text is no error, so this returns without the warning given below.
    if (bytes.isEmpty())
        return QImage();
    QImage image;
    const PictureDoor::Verdict eVerdict =
        PictureDoor::Decode(QByteArray::fromBase64(bytes), image, PictureDoor::Taken::PngJpegBmp);
    if (eVerdict != PictureDoor::Verdict::Taken) {
        qWarning().noquote() << "从 Base64 数据加载图像失败" << PictureDoor::Reason(eVerdict);
        return QImage();
    }
    return image;
}

} // namespace ReportFileCodec
