/*
 * Converts between QImage and the report's TReportImage, a row-major array of one 32-bit ARGB word
 * per pixel. It then hands the template's header settings and the converted logo to the report.
 */
#include "app/config/ReportHeader.h"

#include "report/ResultReport.h"

#include <cstring>

namespace laytime {

std::shared_ptr<const TReportImage> ToReportImage(const QImage& image) {
  if (image.isNull())
    return nullptr;
  // Any source format is brought to ARGB32 first, so each scan line holds width × 4 bytes in the
  // report's word layout.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  auto picture = std::make_shared<TReportImage>();
  picture->Width = argb.width();
  picture->Height = argb.height();
  // Example: a 200 × 50 logo takes 10000 words.
  picture->Pixels.resize(static_cast<std::size_t>(argb.width()) * argb.height());
  for (int y = 0; y < argb.height(); ++y) {
    // Row y of width w starts at word y × w, so the packed array has no gaps between rows.
    std::memcpy(picture->Pixels.data() + static_cast<std::size_t>(y) * argb.width(),
                argb.constScanLine(y), static_cast<std::size_t>(argb.width()) * 4);
  }
  return picture;
}

QImage ToQImage(const TReportImage& image) {
  // The line length Width × 4 matches the packed rows written by ToReportImage.
  const QImage view(reinterpret_cast<const uchar*>(image.Pixels.data()), image.Width, image.Height,
                    image.Width * 4, QImage::Format_ARGB32);
  // The view borrows the pixels; the copy owns its own.
  return view.copy();
}

void ApplyReportHeader(TResultReport& report, const TTemplateSettings& settings,
                       const QImage& logo) {
  // A null logo reaches the report as nullptr.
  report.LoadHeaderFromTemplate(settings, ToReportImage(logo));
}

} // namespace laytime
