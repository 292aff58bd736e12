// The time line of one port in the window: its counted periods across the width, the laytime
// start, expiry and completion, the informative entries with their texts on hover, and a legend.
#pragma once

#include "core/FormatContext.h"
#include "report/qt/DrawingPainter.h"
#include "report/qt/QtFontMetrics.h"
#include "report/timeline/PortTimeline.h"
#include "report/timeline/TimelineLayout.h"

#include <QRectF>
#include <QString>
#include <QWidget>

namespace laytime {

class TCalculation;

/// Shows a copy of a port's time line; it keeps nothing of the calculation. The drawing is laid
/// out again for every width, its texts sized from the widget's font.
class TTimelineWidget : public QWidget {
  Q_OBJECT

public:
  explicit TTimelineWidget(QWidget* parent = nullptr);

  /// Shows the time line of port `portIndex` (0-based) of `calculation`, which must have been
  /// calculated (after a successful CalculateVoyage). Throws std::out_of_range for a port
  /// outside the list.
  void showPort(const TCalculation& calculation, int portIndex, const TFormatContext& format);
  /// Shows a time line built elsewhere.
  void setTimeline(TPortTimeline timeline);
  /// Shows no time line, only `note` (for instance why the port cannot be calculated yet).
  void clear(const QString& note = QString());

  /// Outlines the periods of one statement-of-facts line, such as the grid's current line;
  /// −1 outlines none.
  void setSelectedLine(int sofLine);
  int selectedLine() const { return FSelectedLine; }

  const TPortTimeline& timeline() const { return FTimeline; }
  bool isEmpty() const { return FEmpty; }

  /// The statement-of-facts line of the band at `position` (widget coordinates); −1 where there
  /// is no band or the band lies after the last line.
  int lineAt(const QPoint& position) const;
  /// Where band `bandIndex` (of timeline().Bands) and entry `entryIndex` (of Entries) are drawn,
  /// in widget coordinates; an empty rectangle for an index not drawn.
  QRectF bandRect(int bandIndex) const;
  QRectF entryRect(int entryIndex) const;
  /// The text shown on hover at `position`: an entry's moment and text, or a period's times,
  /// kind and remark; empty elsewhere.
  QString toolTipAt(const QPoint& position) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

signals:
  /// A band was clicked; the line of the port's statement of facts it came from.
  void lineClicked(int sofLine);

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  /// Device pixels per drawing unit: the drawing's 7.5-unit labels come out a little smaller
  /// than the widget's font.
  double Scale() const;
  void Relayout();
  const TTimelineHitArea* BandAt(const QPoint& position) const;
  const TTimelineHitArea* EntryAt(const QPoint& position) const;

  TPortTimeline FTimeline;
  TTimelineLayout FLayout;
  bool FEmpty = true;
  QString FNote;
  int FSelectedLine = -1;
  TQtFontMetrics FMetrics;
  TDrawingPainter FPainter;
};

} // namespace laytime
