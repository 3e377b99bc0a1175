// The kind of a report document: a report (".tpr") or a template (".tpt").
#pragma once

#include <QMetaType>

enum ReportFileType {
    ReportFileKind = 0,
    TemplateFileKind = 1,
};

Q_DECLARE_METATYPE(ReportFileType)
