// The report's title and logo as the configuration sets them.
#pragma once

#include "core/Settings.h"
#include "report/ReportDocument.h"

#include <QImage>

#include <memory>

namespace laytime {

class TResultReport;

/// The picture in the report's pixel form (0xAARRGGBB words); a null image gives nullptr.
std::shared_ptr<const TReportImage> ToReportImage(const QImage& image);

/// The report's picture as a QImage.
QImage ToQImage(const TReportImage& image);

/// Gives the report the template's title text, font, style and position, the logo scale and
/// `logo`; a null `logo` stands for the built-in one.
void ApplyReportHeader(TResultReport& report, const TTemplateSettings& settings,
                       const QImage& logo);

} // namespace laytime
