// What of a report or template file the reader does not take in: members of its objects that the format does not
// know (a newer version's keys, such as a page's "orientation" or a root "formatVersion") and known members of
// another JSON type than the format's, which the reader takes as absent. The document read from such a file lacks
// them, so a save over the file would lose them. Widget-free.
#pragma once

#include "ReportFileType.h"

#include <QJsonObject>
#include <QStringList>

namespace ReportFileSurvey {

// Each note names the member and says what is wrong with it, for the log.
[[nodiscard]] QStringList RootNotes(const QJsonObject& root);
[[nodiscard]] QStringList PageNotes(const QJsonObject& page);
// A header object of page 1, of type nType (0 title, 1 logo).
[[nodiscard]] QStringList HeaderNotes(const QJsonObject& header, int nType, ReportFileType eMode);
// An element of a known type nType (2 to 11): its members, its position, its size and, in reports, its content.
[[nodiscard]] QStringList ControlNotes(const QJsonObject& control, int nType, ReportFileType eMode);

} // namespace ReportFileSurvey
