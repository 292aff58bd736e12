// The commands of the test menu over a data folder holding the examples: a result list made and
// compared without differences, a changed file found, and the messages of missing lists.
#include "QtTestPrinters.h"
#include "ScriptedDialogs.h"
#include "TTestResultHost.h"

#include "app/results/TRegressionCommands.h"
#include "app/session/FilesByExtension.h"
#include "app/session/TAppSession.h"
#include "core/Locale.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace laytime::test {

namespace {

// These three files are the examples copied into each data folder; the counts of ".ZQL;" entries
// and "OK - " lines below follow from there being three.
const char* const Examples[] = {"drybulk-nonreversible", "reversible-all-time-saved",
                                "tanker-prorata-tiered"};

/// A data folder holding copies of the examples.
struct TFixture {
  TFixture() {
    // The data path is set before the copies are made, so the commands scan exactly this temporary
    // folder.
    Session.Settings.DataPath = Data.path().toStdString();
    for (const char* name : Examples)
      QFile::copy(QStringLiteral(LAYTIME_EXAMPLES_DIR "/%1.ZQL").arg(name),
                  Data.filePath(QStringLiteral("%1.ZQL").arg(name)));
  }
  std::string DataFile(const QString& name) const { return Data.filePath(name).toStdString(); }
  /// The result list the data folder holds.
  std::string ListFile() const {
    // The list name has a variable part, so it is matched by pattern; with no match or with
    // several matches the result is an empty string, which the tests read as "no list".
    const QStringList lists = QDir(Data.path()).entryList({"ResultList Lay *.TXT"});
    return lists.size() == 1 ? DataFile(lists.front()) : std::string();
  }
  static QString Read(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened reads as an empty string, so an error file that is absent
    // compares equal to QString().
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  // Members are built in declaration order: the folder and dialogs come before the session that
  // uses them, and the session and host come before the commands that refer to them.
  QTemporaryDir Data;
  TScriptedDialogs Dialogs;
  TAppSession Session{Dialogs, IsoLocale()};
  TTestResultHost Host;
  std::vector<std::string> Opened;
  // Instead of starting a viewer, this handler records the local path of each opened file and
  // reports success.
  TRegressionCommands Commands{Session, Host, [this](const QUrl& url) {
                                 Opened.push_back(url.toLocalFile().toStdString());
                                 return true;
                               }};
};

} // namespace

class TRegressionCommandsTest : public QObject {
  Q_OBJECT

private slots:
  // Test mode moves the standard locations to test folders, so the runs never touch the user's own
  // settings.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void createThenCompareFindsNoDifference();
  void compareFindsTheChangedFile();
  void emptyDataFolder();
  void v6ListWritesItsOwnDifferences();
  void missingV6ListSaysSo();
  void cancelledSaveQuestionStopsTheRun();
  void loadCalcLayOfAMissingFile();
};

void TRegressionCommandsTest::createThenCompareFindsNoDifference() {
  TFixture f;
  // One run calculates every .ZQL file in the data folder and writes a single result list.
  f.Commands.CreateResultList();
  const std::string list = f.ListFile();
  QVERIFY(!list.empty());
  const std::string mask = f.DataFile("*.ZQL");
  // The file layer may say that a file's template is not at hand; the run goes on.
  QCOMPARE(f.Dialogs.Texts().back(), "Finish proceding " + mask);
  const QString listText = TFixture::Read(list);
  // The list's first line is "; " followed by its own path and CRLF.
  QVERIFY2(listText.startsWith(QString::fromStdString("; " + list + "\r\n")), qPrintable(listText));
  QCOMPARE(listText.count(".ZQL;"), 3);
  // There are three replacements, one per example, and the page is left only once for the whole
  // run.
  QCOMPARE(f.Host.Replacements, 3);
  QCOMPARE(f.Host.PagesExited, 1);

  // The log is cleared so that front() below is the open-file request made by the compare command,
  // answered with the list path.
  f.Dialogs.Asked.clear();
  f.Dialogs.AnswerPath(list);
  f.Commands.CompareResultList();
  const std::string okFile = f.DataFile("LAY7OK.TXT");
  const std::string errorFile = f.DataFile("LAY7ERROR.TXT");
  QCOMPARE(f.Dialogs.Asked.front().Request.Title,
           std::string("Load V7.x Result of prevous relase"));
  QCOMPARE(f.Dialogs.Asked.front().Request.Filter, std::string("Result Files V7.x|Result*.TXT"));
  QCOMPARE(f.Dialogs.Texts().back(),
           "Version compare finished. No differnces Found. For details review " + errorFile +
               " and " + okFile + " for the results. ");
  QCOMPARE(TFixture::Read(okFile).count("OK - "), 3);
  // When there are no differences, the error file stays empty.
  QCOMPARE(TFixture::Read(errorFile), QString());
  // The error file is opened before the OK file.
  QCOMPARE(f.Opened, (std::vector<std::string>{errorFile, okFile}));
  QVERIFY(f.Dialogs.Progress.back() == "(closed)");
  QVERIFY(f.Host.Focused.empty());
  QVERIFY(f.Host.Errors.empty());
}

void TRegressionCommandsTest::compareFindsTheChangedFile() {
  TFixture f;
  f.Commands.CreateResultList();
  const std::string list = f.ListFile();

  // One file calculated again with another demurrage rate.
  const std::string changed = f.DataFile("drybulk-nonreversible.ZQL");
  // The first port's demurrage and despatch rates are doubled and saved over the example, so that
  // its recalculated result differs from the one in the list.
  TDocumentFiles document{f.Session.Calculation, f.Session.Files, f.Session.Transfer};
  LoadFileByExtension(document, changed);
  TPortRec& port = f.Session.Calculation.Ports.GetItem(0).PortData;
  port.PortDemurrageRate *= 2;
  port.PortDespatchRate *= 2;
  SaveFileByExtension(document, TFileKind::Calculation, changed);

  f.Dialogs.AnswerPath(list);
  f.Commands.CompareResultList();
  const std::string okFile = f.DataFile("LAY7OK.TXT");
  const std::string errorFile = f.DataFile("LAY7ERROR.TXT");
  QVERIFY2(f.Dialogs.Texts().back().starts_with("CALCUALTION DIFFERCES FOUND !!!. Check files " +
                                                errorFile),
           f.Dialogs.Texts().back().c_str());
  const QStringList errors = TFixture::Read(errorFile).split("\r\n", Qt::SkipEmptyParts);
  // Only the changed file yields an error line, and the other two are still OK: 3 − 1 = 2.
  QCOMPARE(errors.size(), 1);
  QVERIFY2(errors.front().startsWith("!!! *** Different results *** !!! - old: ") &&
               errors.front().endsWith(QString::fromStdString(" - " + changed)),
           qPrintable(errors.front()));
  QCOMPARE(TFixture::Read(okFile).count("OK - "), 2);
}

void TRegressionCommandsTest::emptyDataFolder() {
  TFixture f;
  QTemporaryDir empty;
  // Pointing the data path at an empty folder gives the "no file" text and then the usual finish
  // text.
  f.Session.Settings.DataPath = empty.path().toStdString();
  f.Commands.CreateResultList();
  const std::string mask = empty.filePath("*.ZQL").toStdString();
  QCOMPARE(f.Dialogs.Texts(), (std::vector<std::string>{"No file found " + mask + " DosErr= 2",
                                                        "Finish proceding " + mask}));
}

// The V6 list holds "path;old value" lines; the expected error line is built from the value just
// calculated, so this test relies on that value not being 12.34.
void TRegressionCommandsTest::v6ListWritesItsOwnDifferences() {
  TFixture f;
  const std::string file = f.DataFile("drybulk-nonreversible.ZQL");
  const TNetResult result = f.Commands.LoadCalcLay(file);
  QVERIFY2(result.Ok, result.Reason.c_str());
  QTemporaryDir v6;
  QFile list(v6.filePath("TESTLIST.TXT"));
  QVERIFY(list.open(QIODevice::WriteOnly));
  list.write(("; old list\r\n" + file + ";12.34\r\n").c_str());
  list.close();
  // The V6 run reads TESTLIST.TXT from this path and writes its OK and error files next to it, not
  // into the data folder.
  f.Session.Settings.NVR6DataPath = v6.path().toStdString();

  f.Commands.ProcessV6FileList();
  const std::string okFile = v6.filePath("LAY7OK.TXT").toStdString();
  const std::string errorFile = v6.filePath("LAY7ERROR.TXT").toStdString();
  QCOMPARE(f.Dialogs.Texts().back(), "Test run finished. Check files " + errorFile + " and " +
                                         okFile +
                                         " for the results. Please report all files "
                                         "listed in " +
                                         errorFile + " to Quillmark");
  char expected[200];
  // %.2f gives the two-decimal form that the command writes for the new value.
  std::snprintf(expected, sizeof expected, "! Different results - old: 12.34 new: %.2f - %s\r\n",
                result.Value, file.c_str());
  QCOMPARE(TFixture::Read(errorFile), QString(expected));
  QCOMPARE(f.Opened, (std::vector<std::string>{errorFile, okFile}));
}

// A folder without TESTLIST.TXT makes the command show the port details page once and a single
// message; it opens nothing and writes no OK file.
void TRegressionCommandsTest::missingV6ListSaysSo() {
  TFixture f;
  f.Session.Settings.NVR6DataPath = f.Data.path().toStdString();
  f.Commands.ProcessV6FileList();
  QCOMPARE(f.Host.CPDetailsShown, 1);
  QCOMPARE(f.Dialogs.Texts(),
           std::vector<std::string>{
               "No file list found. The list of files to test must be prepared by a specific test "
               "program available from Quillmark. Contact Quillmark for details."});
  QVERIFY(f.Opened.empty());
  QVERIFY(!QFile::exists(f.Data.filePath("LAY7OK.TXT")));
}

// With the host's save answer false, all three commands stop before any dialog or file, yet each
// one still leaves the page, so PagesExited reaches 3.
void TRegressionCommandsTest::cancelledSaveQuestionStopsTheRun() {
  TFixture f;
  f.Host.SaveAnswer = false;
  f.Commands.CreateResultList();
  f.Commands.CompareResultList();
  f.Commands.ProcessV6FileList();
  QVERIFY(f.Dialogs.Asked.empty());
  QVERIFY(f.ListFile().empty());
  QCOMPARE(f.Host.PagesExited, 3);
}

void TRegressionCommandsTest::loadCalcLayOfAMissingFile() {
  TFixture f;
  const std::string missing = f.DataFile("missing.ZQL");
  // A missing file gives a result that is not Ok, with the path in its reason.
  const TNetResult result = f.Commands.LoadCalcLay(missing);
  QVERIFY(!result.Ok);
  QCOMPARE(result.Reason, "File not found: " + missing);

  const TNetResult example = f.Commands.LoadCalcLay(f.DataFile("drybulk-nonreversible.ZQL"));
  QVERIFY2(example.Ok, example.Reason.c_str());
  // A successful load does not make the file the session's current calculation file.
  QVERIFY(f.Session.Files.CalcFileName().empty());
}

} // namespace laytime::test

// QTEST_MAIN creates the application object and runs the slots, and the moc include supplies the
// Q_OBJECT code.
QTEST_MAIN(laytime::test::TRegressionCommandsTest)
#include "TRegressionCommandsTest.moc"
