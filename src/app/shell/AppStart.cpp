#include "app/shell/AppStart.h"

#include "app/session/AppTitles.h"
#include "app/session/ProgramFolders.h"
#include "app/session/QtLocale.h"
#include "app/session/SettingsStore.h"
#include "app/session/TAppSession.h"
#include "app/session/UnattendedDialogs.h"
#include "app/session/WordProcessorRule.h"
#include "app/shell/ProgramLifecycle.h"
#include "app/shell/ScreenshotTour.h"
#include "app/shell/SplashPicture.h"
#include "app/shell/TInitSettingsDlg.h"
#include "app/shell/TMainForm.h"
#include "app/shell/TQtUserDialogs.h"
#include "core/Clock.h"
#include "core/Errors.h"
#include "files/HostFiles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace laytime {

namespace {

/// How long the splash window stays once the windows are made.
constexpr int SplashMilliseconds = 500;
/// How long --print-caption waits for the main window to reach the screen.
constexpr int StartCheckMilliseconds = 20000;

enum class TRunMode { Program, Screenshots, PrintCaption };

struct TCommandLine {
  TRunMode Mode = TRunMode::Program;
  QString ScreenshotFolder;
  std::vector<std::string> Files;
};

std::optional<TCommandLine> ParseCommandLine(const QStringList& arguments) {
  TCommandLine line;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    if (argument == QLatin1String("--screenshots")) {
      if (i + 1 >= arguments.size())
        return std::nullopt;
      line.Mode = TRunMode::Screenshots;
      line.ScreenshotFolder = arguments.at(++i);
    } else if (argument == QLatin1String("--print-caption")) {
      line.Mode = TRunMode::PrintCaption;
    } else if (argument.startsWith(QLatin1String("--"))) {
      return std::nullopt;
    } else {
      line.Files.push_back(argument.toStdString());
    }
  }
  return line;
}

/// Lets the event loop run for a while (the splash window stays painted).
void Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

TStartupEnvironment Environment(std::vector<std::string> arguments) {
  TStartupEnvironment environment;
  environment.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
  environment.WinIniPath = HostWinIniPath();
  environment.ProposedDataFolder = ProposedDataFolder();
  environment.Today = SystemClock().Today();
  environment.Arguments = std::move(arguments);
  return environment;
}

/// Prints the platform and the caption once the window is on the screen, then ends the event
/// loop; ends it with status 1 when the window does not appear in time.
void PrintCaptionWhenShown(TMainForm& window) {
  auto* poll = new QTimer(&window);
  QElapsedTimer waited;
  waited.start();
  QObject::connect(poll, &QTimer::timeout, &window, [poll, waited, &window] {
    if (window.windowHandle() != nullptr && window.windowHandle()->isExposed()) {
      poll->stop();
      std::cout << "platform: " << QGuiApplication::platformName().toStdString() << "\n"
                << "caption: " << window.windowTitle().toStdString() << std::endl;
      QCoreApplication::exit(0);
      return;
    }
    if (waited.elapsed() > StartCheckMilliseconds) {
      poll->stop();
      std::cerr << "laytime: the main window did not appear on the screen" << std::endl;
      QCoreApplication::exit(1);
    }
  });
  poll->start(50);
}

/// The program as the user starts it: splash, settings, windows, start-up, event loop, end.
int RunProgram(QApplication& application, const TCommandLine& line) {
  QSplashScreen splash(SplashPicture());
  splash.show();
  application.processEvents();

  TSettingsStore store;
  const TFixedLocale locale = SystemLocale();
  TQtUserDialogs dialogs;
  TAppSession session(dialogs, locale);
  store.Read(session.Settings);
  session.OfferWordProcessorEdit = OfferWordProcessorCommand(HostRtfFileClass());

  TMainForm mainForm(session);
  mainForm.SetSettingsStore(&store);
  TInitSettingsDlg initialSettings(dialogs, locale);

  Wait(SplashMilliseconds);
  splash.close();

  const TStartupOutcome outcome =
      InitProgram(session, store, initialSettings, Environment(line.Files));
  // A start abandoned at the first-start dialog or at a folder writes no settings, so that the
  // next start asks again instead of relying on folders that are not there.
  if (outcome != TStartupOutcome::Run)
    return outcome == TStartupOutcome::Cancelled ? 0 : 1;
  mainForm.show();
  dialogs.SetParent(&mainForm);
  if (line.Mode == TRunMode::PrintCaption)
    PrintCaptionWhenShown(mainForm);
  const int status = application.exec();
  EndProgram(session, store);
  return status;
}

/// The example shown when the tour is given no file: the one the build puts beside the
/// program.
std::vector<std::string> TourFiles(const TCommandLine& line) {
  if (!line.Files.empty())
    return line.Files;
  const std::string example = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("Examples/drybulk-nonreversible.ZQL"))
                                  .toStdString();
  if (!FileExists(example))
    return {};
  return {example};
}

/// The screenshot tour in a settings store and data folder of its own, answering nothing.
int RunScreenshots(const TCommandLine& line) {
  QTemporaryDir work;
  if (!work.isValid() || !QDir().mkpath(line.ScreenshotFolder)) {
    std::cerr << "laytime: cannot write screenshots to " << line.ScreenshotFolder.toStdString()
              << "\n";
    return 1;
  }
  TSettingsStore store(work.filePath(QStringLiteral("settings.ini")));
  TProgramSettings settings;
  SetFirstRunFolders(settings, work.filePath(QStringLiteral("data")).toStdString(),
                     TCargoKind::DryCargo);
  for (const std::string* folder :
       {&settings.DataPath, &settings.TemplatePath, &settings.ExportPath, &settings.ImportPath})
    CreateFolder(*folder);
  store.Write(settings);

  const TFixedLocale locale = SystemLocale();
  TUnattendedDialogs dialogs(std::cerr);
  TAppSession session(dialogs, locale);
  TMainForm mainForm(session);
  TInitSettingsDlg initialSettings(dialogs, locale);
  if (InitProgram(session, store, initialSettings, Environment(TourFiles(line))) !=
      TStartupOutcome::Run)
    return 1;
  mainForm.show();
  TScreenshotScene scene{mainForm, session, dialogs};
  AppScreenshotTour().Run(scene, line.ScreenshotFolder);
  EndProgram(session, store);
  return 0;
}

} // namespace

int RunLaytime(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Quillmark"));
  QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
  const std::optional<TCommandLine> line = ParseCommandLine(QApplication::arguments());
  if (!line) {
    std::cerr << "Usage: laytime [FILE | FOLDER NAME]\n"
                 "       laytime --screenshots DIR [FILE]\n"
                 "       laytime --print-caption [FILE]\n";
    return 2;
  }
  try {
    if (line->Mode == TRunMode::Screenshots)
      return RunScreenshots(*line);
    return RunProgram(application, *line);
  } catch (const ELaytimeError& error) {
    std::cerr << "laytime: " << error.what() << "\n";
    return 1;
  }
}

} // namespace laytime
