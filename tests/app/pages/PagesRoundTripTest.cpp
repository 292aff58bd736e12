// Showing and storing the pages without typing changes nothing: every example calculation,
// every port, read back into the records and saved, gives the same document as the file.
#include "PagesTests.h"

#include "QtTestPrinters.h"
#include "TTestPageHost.h"
#include "app/pages/TCPDetailsPage.h"
#include "app/pages/TPortDetailsPage.h"
#include "cli/CalculationJson.h"
#include "cli/Json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace laytime::test {

namespace {

/// The document of the calculation without the stamps that saving writes.
std::string Dump(const TCalculation& calculation) {
  cli::TJsonValue document =
      cli::CalculationToJson(calculation, TFileKind::Calculation, cli::TJsonResults::Omit);
  return cli::WriteJson(document);
}

class PagesRoundTripTest : public QObject {
  Q_OBJECT

private slots:
  void ShowAndStoreChangeNothing_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<TDemurrateRateUnit>("unit");
    const QDir examples(QStringLiteral(LAYTIME_EXAMPLES_BUILD_DIR));
    for (const QString& name : examples.entryList({"*.ZQL"}, QDir::Files)) {
      QTest::newRow(qPrintable(name + " per day"))
          << examples.filePath(name) << TDemurrateRateUnit::druPerDay;
      QTest::newRow(qPrintable(name + " per hour"))
          << examples.filePath(name) << TDemurrateRateUnit::druPerHour;
    }
    QVERIFY(examples.entryList({"*.ZQL"}).size() >= 3);
  }

  void ShowAndStoreChangeNothing() {
    QFETCH(QString, file);
    QFETCH(TDemurrateRateUnit, unit);
    TTestPageHost host;
    TAppSession& session = host.Session();
    session.Settings.DemurrageRateUnit = unit;
    // A copy of its own: the file layer locks what it opens, and other tests open the examples.
    const QTemporaryDir copies;
    const QString copy = QDir(copies.path()).filePath(QFileInfo(file).fileName());
    QVERIFY(QFile::copy(file, copy));
    session.Files.OpenFile(copy.toStdString(), TFileKind::Calculation);
    // A missing template of the example only gives a message.
    QVERIFY(host.Dialogs.ScriptDone());
    const std::string opened = Dump(session.Calculation);
    const TCalculation& calculation = session.Calculation;
    const TStatusRec openedStatus = calculation.Status;
    const TVoyageRec openedVoyage = calculation.Voyage;

    TCPDetailsPage cpPage(host);
    TPortDetailsPage portPage(host);
    cpPage.ShowFromRecords();
    cpPage.StoreToRecords();
    for (int port = 0; port < session.Calculation.Ports.Count(); ++port) {
      host.SetCurrentPort(port);
      portPage.EnterPage();
      portPage.StoreToRecords();
      QCOMPARE(host.CurrentPort(), port);
    }
    QCOMPARE(Dump(session.Calculation), opened);

    const QTemporaryDir folder;
    const std::string saved = QDir(folder.path()).filePath("saved.ZQL").toStdString();
    session.Files.SaveFile(saved, TFileKind::Calculation);
    session.Files.CloseCalculationFile();
    TTestPageHost reader;
    reader.Session().Files.OpenFile(saved, TFileKind::Calculation);
    TCalculation& reread = reader.Session().Calculation;
    // Saving stamps the status; everything else must read back as it was opened.
    reread.Status = openedStatus;
    reread.Voyage.HintProRataCalcMethod = openedVoyage.HintProRataCalcMethod;
    reread.Voyage.HintProRataRoundingMethod = openedVoyage.HintProRataRoundingMethod;
    reread.Voyage.HintDemurrageRateUnit = openedVoyage.HintDemurrageRateUnit;
    reread.Voyage.LastUpdate = openedVoyage.LastUpdate;
    QCOMPARE(Dump(reread), opened);
  }
};

} // namespace

std::unique_ptr<QObject> MakePagesRoundTripTest() {
  return std::make_unique<PagesRoundTripTest>();
}

} // namespace laytime::test

#include "PagesRoundTripTest.moc"
