// The report (".tpr") and template (".tpt") files: indented UTF-8 JSON of the pages and their controls. A report
// holds every element's content, pictures as Base64 PNG and each thermal photo's raw plane; a template holds only
// which controls lie on which page, in which order, where and how large.
//
// This unit knows the format and nothing of widgets: it turns a document record into the file's bytes and the
// bytes back into a checked record (pages numbered 1..n, numbers finite and in range, sizes within each type's
// limits, positions on the page, pictures taken by PictureDoor). The editor and its pages build and apply the
// records.
#pragma once

#include "ReportFileType.h"
#include "ReportPageGeometry.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

namespace ReportChartData {
struct StoredChart;
}

namespace ReportPhotoAnalysis {
struct AnalysedPhoto;
}

namespace ReportFileCodec {

// The raw temperature plane of a thermal photo.
inline constexpr int kTempDataSize = 98304;
// What the pictures of one document may declare together; a document beyond it is refused before any of its
// pictures is decoded, since a few megabytes of file can declare tens of gigabytes of pixels. Fifty pages of eight
// 640 x 480 photos take under half of it; as 32-bit pictures it is 1 GiB.
inline constexpr qint64 kMaxDocumentPixels = 256LL * 1024 * 1024;

// The most pages the user's page actions make (add, create, copy).
inline constexpr int kMaxPages = 50;
// The most elements a report or template holds, as many as the pages the user makes can hold: the editor adds
// none beyond them, and the reader reads none beyond them.
inline constexpr int kMaxElements = kMaxPages * ReportPageGeometry::kMaxPageControls;
// The most pages a document of the editor's has: the user makes at most kMaxPages, and the overflow cascade, which
// is not limited, makes a page only for an element it carries there. The reader reads every page up to this.
inline constexpr int kMaxDocumentPages = kMaxPages + kMaxElements;

// The most characters the editor takes for page 1's header title and for a text element.
inline constexpr int kMaxTitleLength = 500;
inline constexpr int kMaxTextLength = 2000;
// The font sizes, in pixels, the editor takes for a text element: those its size picker spans.
inline constexpr int kMinFontSize = 8;
inline constexpr int kMaxFontSize = 40;

// Why a file was not read.
enum class ReadError {
    None,
    NoPages,          // no JSON object with numbered pages
    PicturesTooLarge, // its pictures together declare more than kMaxDocumentPixels
    FileTooLarge,     // larger than any file of its kind the editor writes (ReportFileSize), left unread
};

// Keys of the file.
namespace Key {
inline constexpr char Pages[] = "graphicsViewData";
inline constexpr char ShowLogo[] = "isShowLogoSetting";
inline constexpr char ShowTitle[] = "isShowTitleSetting";
inline constexpr char Controls[] = "controls";
inline constexpr char PageNumber[] = "graphicsViewIndex";
inline constexpr char Index[] = "index";
inline constexpr char Type[] = "type";
inline constexpr char Position[] = "position";
inline constexpr char X[] = "x";
inline constexpr char Y[] = "y";
inline constexpr char Size[] = "size";
inline constexpr char Width[] = "width";
inline constexpr char Height[] = "height";
inline constexpr char ItemData[] = "itemData";
inline constexpr char Text[] = "text";
inline constexpr char ImageData[] = "imageData";
inline constexpr char PhotoIndex[] = "photoIndex";
inline constexpr char PhotoPath[] = "photoPath";
inline constexpr char PhotoName[] = "photoName";
inline constexpr char ItemJsonData[] = "itemJsonData";
inline constexpr char DataJsonData[] = "dataJsonData";
inline constexpr char TempData[] = "tempData";
inline constexpr char FontSize[] = "fontSize";
inline constexpr char FontFamily[] = "fontFamily";
inline constexpr char Alignment[] = "alignment";
inline constexpr char ChartType[] = "chartType";
inline constexpr char SelectArea[] = "selectArea";
inline constexpr char ChartData[] = "chartData";
inline constexpr char ColumnVisible[] = "columnVisible";
inline constexpr char TableData[] = "tableData";
} // namespace Key

// The contents of the controls. A key missing from a file leaves its field empty, so that the element keeps
// what it has.
struct IrPhotoItemData {
    std::optional<int> nPhotoIndex;
    std::optional<QString> sPhotoPath;
    std::optional<QString> sPhotoName;
    std::optional<QString> sItemJson;
    std::optional<QString> sDataJson;
    QImage image;       // null when absent, empty or undecodable
    QByteArray tempData; // exactly kTempDataSize bytes, or empty
    // What the photo reader makes of shapes, parameters and plane, when the document's reading has analysed the
    // photo already (ReportPhotoAnalysis); nothing the file holds.
    std::shared_ptr<const ReportPhotoAnalysis::AnalysedPhoto> analysed;
};

struct VlPhotoItemData {
    std::optional<QString> sPhotoPath;
    std::optional<QString> sPhotoName;
    std::optional<QImage> image; // present even when it could not be decoded (then null)
};

struct TextItemData {
    std::optional<QString> sText;
    std::optional<int> nFontSize;
    std::optional<QString> sFontFamily;
    std::optional<int> nAlignment;
};

struct ChartItemData {
    std::optional<int> nChartType;
    std::optional<int> nPhotoIndex;
    std::optional<QString> sPhotoName;
    std::optional<QString> sSelectArea;
    QByteArray chartJson; // empty when absent
    // chartJson as a new chart element of its type reads it, read with the file (off the window's thread); null
    // when it is empty.
    std::shared_ptr<const ReportChartData::StoredChart> stored;
};

struct TableItemData {
    std::optional<QString> sColumnVisible;
    std::optional<int> nPhotoIndex;
    std::optional<QString> sPhotoName;
    QByteArray tableJson; // empty when absent
};

struct ControlRecord {
    int nIndex = 0;
    int nType = 0; // ReportControlType, 2 to 11
    QPointF pos;
    QSizeF size;
    // The stored position or size was not one the page allows and was changed on reading: the page lays its
    // controls out again, as the changed control may now lie over another. Nothing of the file is lost by it: the
    // page's flow places every control, and texts and tables take the height of their contents.
    bool bGeometryChanged = false;
    // Reports: whether the control carries content of its type; the field of its type holds it.
    bool bHasContent = false;
    IrPhotoItemData ir;
    VlPhotoItemData vl;
    TextItemData text;
    ChartItemData chart;
    TableItemData table;
    // What of the control object the record lacks (see DocumentRecord::unreadParts).
    QStringList unread;
};

struct HeaderRecord {
    std::optional<QString> sTitle;
    std::optional<QImage> logo; // null when the report has no logo picture
};

struct PageRecord {
    int nNumber = 1;
    HeaderRecord header; // page 1 only
    QVector<ControlRecord> controls;
};

struct DocumentRecord {
    QVector<PageRecord> pages; // in ascending number
    std::optional<bool> bShowTitle;
    std::optional<bool> bShowLogo;
    // What the file holds that the record lacks, one note each for the log: elements of unknown kinds, members the
    // format does not know or of another type, pictures and planes that could not be decoded (a thermal photo then
    // loses its plane, shapes and parameters with its picture), and values the editor cannot take as they stand: a
    // header title or text longer than it takes (the record holds their beginning), a font size outside its range
    // (the record holds none), and pages and elements beyond what the editor makes: pages after the
    // kMaxDocumentPages-th, on a page elements after the most a page holds (ReportPageGeometry::kMaxPageControls),
    // and elements after the kMaxElements-th of the document. A file written from the record loses all of it. A
    // position or size the page does not allow is no such part: the record holds the nearest it allows, and the
    // page lays the element out and shows it whole.
    QStringList unreadParts;
};

// The file's bytes: a report with every content, or a template with the controls alone.
[[nodiscard]] QByteArray Write(const DocumentRecord& document, ReportFileType eMode);
[[nodiscard]] QJsonObject PageToJson(const PageRecord& page, ReportFileType eMode);
[[nodiscard]] QJsonObject ControlToJson(const ControlRecord& control, ReportFileType eMode);
[[nodiscard]] QJsonObject WriteControlGeometry(const ControlRecord& control);

// Reads a file's bytes; false for a text that has no pages and for a report whose pictures are too large, with
// the reason in *pError when given. Pages come in number order, renumbered 1..n (a repeated number replaces the
// earlier page, pages without a number and pages after the kMaxDocumentPages-th are left out); controls of unknown
// types, those after the most a page holds and those after the kMaxElements-th are left out; in template mode no
// content is read. Whatever is left out is noted in the record's unreadParts.
[[nodiscard]] bool Read(const QByteArray& bytes, ReportFileType eMode, DocumentRecord& document,
                        ReadError* pError = nullptr);
// The pixels a Base64 picture declares in its header; 0 for one that would not be decoded.
[[nodiscard]] qint64 DeclaredPixels(const QByteArray& base64);
// Index, type, position and size of a control object, the size within the type's limits and the position on
// a page whose content starts at contentTop.
[[nodiscard]] ControlRecord ReadControlGeometry(const QJsonObject& object, qreal contentTop);

// Pictures as Base64 of their encoding in the given format; an empty result for a null picture or a failed
// encoding. Base64 text to a picture; null for empty text and for what PictureDoor does not take or decode.
[[nodiscard]] QByteArray ImageToBase64(const QImage& image, const char* sFormat);
[[nodiscard]] QImage Base64ToImage(const QByteArray& bytes);

} // namespace ReportFileCodec
