/*
 * Compares the JSON objects of a report or template with tables of the members the format knows
 * and returns a text for each one that does not fit. The public functions pick the tables for the
 * object and mode, and Check does the comparing. It walks the members that are present, so an
 * absent one gives no note. The entries of arrays are not entered: the caller goes through pages,
 * headers and elements and passes each in. Nothing is kept between calls.
 */
#include "ReportFileSurvey.h"

#include "ReportControlType.h"
#include "ReportFileCodec.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ReportFileSurvey {

namespace {

using namespace ReportFileCodec;

// JSON null is none of these kinds, so a known member set to null is noted as being of another
// type.
enum class Kind { Number, String, Bool, Object, Array };

struct Member {
    // Just the pointer is kept, so the key text must live as long as the table.
    const char* sKey;
    Kind eKind;
};

using Members = std::vector<Member>;

const Members kRoot = {{Key::Pages, Kind::Array}, {Key::ShowLogo, Kind::Bool}, {Key::ShowTitle, Kind::Bool}};
const Members kPage = {{Key::Controls, Kind::Array}, {Key::PageNumber, Kind::Number}};
// A template's header has its type alone; a title text or logo picture there is noted as unknown.
const Members kTemplateHeader = {{Key::Type, Kind::Number}};
const Members kTitle = {{Key::Type, Kind::Number}, {Key::Text, Kind::String}};
const Members kLogo = {{Key::Type, Kind::Number}, {Key::ImageData, Kind::String}};
const Members kTemplateControl = {{Key::Index, Kind::Number},
                                  {Key::Type, Kind::Number},
                                  {Key::Position, Kind::Object},
                                  {Key::Size, Kind::Object}};
// The same as for templates plus the content object, which in a template counts as unknown.
const Members kReportControl = {{Key::Index, Kind::Number},
                                {Key::Type, Kind::Number},
                                {Key::Position, Kind::Object},
                                {Key::Size, Kind::Object},
                                {Key::ItemData, Kind::Object}};
const Members kPosition = {{Key::X, Kind::Number}, {Key::Y, Kind::Number}};
const Members kSize = {{Key::Width, Kind::Number}, {Key::Height, Kind::Number}};
// Structured data is stored here as text, so a nested object or array in its place is noted.
const Members kIrPhoto = {{Key::PhotoIndex, Kind::Number},   {Key::PhotoPath, Kind::String},
                          {Key::PhotoName, Kind::String},    {Key::ItemJsonData, Kind::String},
                          {Key::DataJsonData, Kind::String}, {Key::ImageData, Kind::String},
                          {Key::TempData, Kind::String}};
const Members kVlPhoto = {{Key::PhotoPath, Kind::String}, {Key::PhotoName, Kind::String},
                          {Key::ImageData, Kind::String}};
const Members kText = {{Key::Text, Kind::String},
                       {Key::FontSize, Kind::Number},
                       {Key::FontFamily, Kind::String},
                       {Key::Alignment, Kind::Number}};
const Members kChart = {{Key::ChartType, Kind::Number}, {Key::PhotoIndex, Kind::Number},
                        {Key::PhotoName, Kind::String}, {Key::SelectArea, Kind::String},
                        {Key::ChartData, Kind::String}};
const Members kTable = {{Key::ColumnVisible, Kind::String}, {Key::PhotoIndex, Kind::Number},
                        {Key::PhotoName, Kind::String}, {Key::TableData, Kind::String}};

bool IsOfKind(const QJsonValue& value, Kind eKind)
{
    switch (eKind) {
    case Kind::Number:
        // A double that is infinite or not a number is refused as well.
        return value.isDouble() && std::isfinite(value.toDouble());
    case Kind::String:
        return value.isString();
    case Kind::Bool:
        return value.isBool();
    case Kind::Object:
        return value.isObject();
    case Kind::Array:
        return value.isArray();
    }
    // The cases above return for all five kinds. With no default label, a compiler can warn when a
    // kind is added without its case.
    return false;
}

// Notes for the members of the object that are not among the known ones or not of their kind, the names
// prefixed by sWhere ("" or "itemData.").
void Check(const QJsonObject& object, const Members& known, const QString& sWhere, QStringList& notes)
{
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // Names are compared exactly, case included. A page with "orientation" gives: unknown
        // member "orientation".
        const auto member = std::find_if(known.cbegin(), known.cend(),
                                         [&it](const Member& m) { return it.key() == QLatin1String(m.sKey); });
        // Both texts go into one arg() call, so a "%1" inside a key from the file is not taken for
        // a place to fill.
        if (member == known.cend())
            notes.append(QStringLiteral("unknown member \"%1%2\"").arg(sWhere, it.key()));
        else if (!IsOfKind(it.value(), member->eKind))
            notes.append(QStringLiteral("member \"%1%2\" of another type").arg(sWhere, it.key()));
    }
}

const Members& ContentMembers(int nType)
{
    if (nType == IrPhotoControl)
        return kIrPhoto;
    if (nType == VlPhotoControl)
        return kVlPhoto;
    if (ReportControlTypes::IsText(nType))
        return kText;
    if (ReportControlTypes::IsChart(nType))
        return kChart;
    // Whatever is left is taken for a table, so the type must be known to be an element's before
    // this is called; a new element type needs its own branch above.
    return kTable;
}

} // namespace

QStringList RootNotes(const QJsonObject& root)
{
    QStringList notes;
    Check(root, kRoot, QString(), notes);
    return notes;
}

QStringList PageNotes(const QJsonObject& page)
{
    QStringList notes;
    Check(page, kPage, QString(), notes);
    return notes;
}

// The type counts in reports alone, where anything but a title is checked as a logo.
QStringList HeaderNotes(const QJsonObject& header, int nType, ReportFileType eMode)
{
    QStringList notes;
    if (eMode == TemplateFileKind)
        Check(header, kTemplateHeader, QString(), notes);
    else
        Check(header, nType == HeaderTitleControl ? kTitle : kLogo, QString(), notes);
    return notes;
}

QStringList ControlNotes(const QJsonObject& control, int nType, ReportFileType eMode)
{
    QStringList notes;
    Check(control, eMode == TemplateFileKind ? kTemplateControl : kReportControl, QString(), notes);
    // When the member is missing or no object, toObject() gives an empty object and this adds
    // nothing. A wrong type has then already been noted once by the check above.
    Check(control.value(QLatin1String(Key::Position)).toObject(), kPosition, QStringLiteral("position."), notes);
    Check(control.value(QLatin1String(Key::Size)).toObject(), kSize, QStringLiteral("size."), notes);
    // Templates stop here: a content object in one was noted as unknown by the first check, and
    // its members are not listed one by one.
    if (eMode == ReportFileKind) {
        Check(control.value(QLatin1String(Key::ItemData)).toObject(), ContentMembers(nType),
              QStringLiteral("itemData."), notes);
    }
    return notes;
}

} // namespace ReportFileSurvey
