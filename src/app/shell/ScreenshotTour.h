// The screenshots for review: every page of the main window and every dialog, rendered into
// PNG files by `laytime --screenshots DIR [FILE]`.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace laytime {

class IUserDialogs;
class TAppSession;
class TMainForm;

/// What the shots are taken of: the running main window over its session. Dialogs the shots
/// build use `Dialogs` for their own questions (the tour never answers any).
struct TScreenshotScene {
  TMainForm& MainForm;
  TAppSession& Session;
  IUserDialogs& Dialogs;
};

/// The shots in order, each a name (the file name without ".png") and what takes it.
class TScreenshotTour {
public:
  using TTake = std::function<QImage(TScreenshotScene&)>;

  void Add(std::string name, TTake take);
  std::vector<std::string> Names() const;

  /// Takes every shot and writes it to "{folder}/{name}.png". Throws ELaytimeError naming a
  /// file that could not be written.
  void Run(TScreenshotScene& scene, const QString& folder) const;

private:
  std::vector<std::pair<std::string, TTake>> FShots;
};

/// Shows `window` as it appears on the screen (laid out and painted) and renders it.
QImage GrabWindow(QWidget& window);

/// Every page and dialog of the app. Each page or dialog adds its shots here.
TScreenshotTour AppScreenshotTour();

} // namespace laytime
