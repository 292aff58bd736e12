// "Synchronize to portal" and the upload after saving, against the test portal that ctest
// starts: the registration invitation, the synchronisation dialog through a full run, Cancel
// and a refused token. The token is never printed.
#include "app/comms/PortalCommands.h"

#include "TTestPageHost.h"
#include "app/comms/TRegisterDlg.h"
#include "app/comms/TSyncForm.h"
#include "app/logic/TEncryption.h"
#include "app/session/TAppSession.h"
#include "files/FileImage.h"
#include "model/TCalculation.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

namespace laytime {
namespace {

using test::TTestPageHost;

// Reads a file the test portal writes into LAYTIME_TEST_PORTAL_DIR, trimmed of white space. It
// returns an empty array when the file can't be opened, which Running takes as the portal not
// being up.
QByteArray PortalFile(const char* name) {
  QFile file(QStringLiteral(LAYTIME_TEST_PORTAL_DIR "/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll().trimmed();
}

/// This test function's own tenant of the test portal.
class TPortalTenant {
public:
  // Builds two addresses under the tenant. Base ends in "api/" and goes into the settings the
  // commands use; FControl ends in "control/" and is used only to read the records back.
  TPortalTenant() {
    const QString port = QString::fromLatin1(PortalFile("port"));
    // One tenant per test function, data row and run, so that no records are shared.
    QString name = QStringLiteral("comms.%1.%2.%3")
                       .arg(QLatin1String(QTest::currentTestFunction()),
                            QLatin1String(QTest::currentDataTag()))
                       .arg(QCoreApplication::applicationPid());
    // Replaces every character outside letters, digits, '_', '.' and '-' with '_'. This keeps data
    // tags with spaces, such as "no token", within one path segment.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    // The trailing slashes matter: QUrl::resolved appends "records" to "control/" instead of
    // replacing the last segment.
    const QString tenant = QStringLiteral("http://127.0.0.1:%1/t/%2/").arg(port, name);
    Base = QUrl(tenant + QStringLiteral("api/"));
    FControl = QUrl(tenant + QStringLiteral("control/"));
  }

  bool Running() const { return !PortalFile("port").isEmpty(); }

  /// The names of the tenant's records, in order.
  QStringList RecordNames() {
    // Sends a blocking GET through a local event loop. isFinished is checked before exec so an
    // answer that already arrived does not leave the loop waiting for a signal that has passed.
    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> reply(
        manager.get(QNetworkRequest(FControl.resolved(QUrl(QStringLiteral("records"))))));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
      loop.exec();
    QStringList names;
    // Reads the "value" array of the JSON object. An unparsable or missing answer yields an empty
    // array, so the result is an empty list rather than an error.
    const QJsonArray records =
        QJsonDocument::fromJson(reply->readAll()).object().value("value").toArray();
    for (const QJsonValue& record : records)
      names.append(record.toObject().value("file_name").toString());
    return names;
  }

  QUrl Base;

private:
  QUrl FControl;
};

/// Settings that synchronise `folder` with the tenant under the portal's token (or another).
void ConfigureSync(TProgramSettings& settings, const TPortalTenant& tenant, const QString& folder,
                   const std::string& token = PortalFile("token").toStdString()) {
  // The settings hold the token only in encoded form, under a freshly generated security string.
  // The default argument is the portal's own token; the tests pass "not-the-token" to get a
  // refusal.
  TEncryption encryption;
  settings.SyncToAnalytics = true;
  settings.SecurityString = encryption.GenerateSecurityString();
  settings.SyncToken = encryption.Encode(token, settings.SecurityString, 0, 5);
  settings.SyncPortalURL = tenant.Base.toString().toStdString();
  settings.DataPath = folder.toStdString();
}

// Writes a cleared calculation with the given vessel name in the file image format, under `name`
// in `folder`. The path is returned even when the file could not be opened for writing.
QString WriteCalculation(const QString& folder, const QString& name, const std::string& vessel) {
  const TProgramSettings settings;
  TCalculation calculation(settings);
  calculation.Clear();
  calculation.Voyage.VesselName = vessel;
  const std::vector<std::uint8_t> image =
      WriteFileImage(calculation, TRecordFormat{TFileKind::Calculation, SubVersion::Current}, ".");
  const QString path = QDir(folder).filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly))
    file.write(reinterpret_cast<const char*>(image.data()), qsizetype(image.size()));
  return path;
}

// One line per row of the dialog's file list, in display order.
QStringList ListedFiles(const TSyncForm& form) {
  QStringList lines;
  for (int row = 0; row < form.Files()->count(); ++row)
    lines.append(form.Files()->item(row)->text());
  return lines;
}

} // namespace

class PortalCommandsTest : public QObject {
  Q_OBJECT

private:
  // Shared by all test functions; init empties it before each one.
  QTemporaryDir FFolder;

private slots:
  // Test mode keeps QStandardPaths away from the user's real locations. A missing portal fails the
  // whole case with a hint instead of producing many network errors.
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(TPortalTenant().Running(), "the test portal is not running; run through ctest");
  }

  // Removes only plain files, which is all the tests write, so each test function starts with an
  // empty folder.
  void init() {
    for (const QString& name : QDir(FFolder.path()).entryList(QDir::Files))
      QFile::remove(FFolder.filePath(name));
  }

  // The two ways synchronisation can be left unconfigured; both must lead to the registration
  // invitation.
  void InvitationSettingsButtonOpensTheSettings_data() {
    QTest::addColumn<bool>("syncOn");
    QTest::addColumn<bool>("tokenSet");
    QTest::newRow("no token") << true << false;
    QTest::newRow("synchronisation off") << false << true;
  }

  // SynchronizeToPortal shows the invitation modally. The zero-delay timer therefore fires inside
  // the dialog's event loop, where it finds the invitation as the active modal widget and clicks
  // its Settings button.
  void InvitationSettingsButtonOpensTheSettings() {
    QFETCH(bool, syncOn);
    QFETCH(bool, tokenSet);
    TTestPageHost host;
    TProgramSettings& settings = host.Session().Settings;
    settings.SyncToAnalytics = syncOn;
    settings.SyncToken = tokenSet ? "encoded" : "";
    settings.SyncRegistrationURL = "https://portal.example/join";
    TSyncForm form(host.Dialogs);
    int settingsOpened = 0;
    QString caption;
    QString link;
    int result = -1;
    QTimer::singleShot(0, this, [&] {
      auto* invitation = qobject_cast<TRegisterDlg*>(QApplication::activeModalWidget());
      QVERIFY(invitation);
      caption = invitation->windowTitle();
      link = invitation->Link()->text();
      connect(invitation, &QDialog::finished, this, [&result](int code) { result = code; });
      QTest::mouseClick(invitation->SettingsButton(), Qt::LeftButton);
    });

    // The brace list supplies a URL opener that reports success and a settings opener that counts
    // its calls. The expected count of 1 shows Settings reaches the second one.
    SynchronizeToPortal(form, host.Session(),
                        {[](const QUrl&) { return true; }, [&] { ++settingsOpened; }}, nullptr);

    QCOMPARE(caption, QStringLiteral("Register"));
    QVERIFY(link.contains(QStringLiteral("https://portal.example/join")));
    QCOMPARE(settingsOpened, 1);
    QCOMPARE(result, int(QDialog::Accepted));
    // The synchronisation dialog itself is never shown when the invitation is taken.
    QVERIFY(!form.isVisible());
  }

  // Cancel rejects the invitation without opening the settings. Activating the link passes its
  // address to the URL opener unchanged.
  void InvitationCancelOpensNothing() {
    TProgramSettings settings;
    std::vector<QUrl> opened;
    int settingsOpened = 0;
    TRegisterDlg invitation(
        QUrl(QStringLiteral("https://portal.example/join")),
        [&](const QUrl& url) {
          opened.push_back(url);
          return true;
        },
        [&] { ++settingsOpened; });
    invitation.show();
    QTest::mouseClick(invitation.CancelButton(), Qt::LeftButton);
    QCOMPARE(invitation.result(), int(QDialog::Rejected));
    QCOMPARE(settingsOpened, 0);
    // The link opens the registration page in the browser.
    emit invitation.Link()->linkActivated(QStringLiteral("https://portal.example/join"));
    QCOMPARE(opened, std::vector<QUrl>{QUrl(QStringLiteral("https://portal.example/join"))});
  }

  // Only .ZQL and .zql files are synchronised, whatever the case of the extension. Notes.txt holds
  // a calculation image yet is left out, so files are picked by name, not by content.
  void FullRunListsTheFilesAndEndsWithClose() {
    TTestPageHost host;
    TPortalTenant tenant;
    ConfigureSync(host.Session().Settings, tenant, FFolder.path());
    WriteCalculation(FFolder.path(), "Alpha.ZQL", "Alpha");
    WriteCalculation(FFolder.path(), "Beta.zql", "Beta");
    WriteCalculation(FFolder.path(), "Notes.txt", "not a calculation");
    // The unsaved vessel name in memory shows that synchronisation reads the files on disk and
    // leaves the open calculation, and its modified flag, alone.
    host.Session().Calculation.Voyage.VesselName = "Unsaved vessel";
    TSyncForm form(host.Dialogs);

    SynchronizeToPortal(form, host.Session(), {}, nullptr);

    QVERIFY(form.isVisible());
    QCOMPARE(form.windowTitle(), QStringLiteral("Synchronisation"));
    QCOMPARE(form.StatusLine()->text(), QStringLiteral("Synchronization complete"));
    QVERIFY(form.CloseButton()->isVisible());
    QVERIFY(!form.CancelButton()->isVisible());
    QCOMPARE(form.ProgressBar()->value(), form.ProgressBar()->maximum());
    QCOMPARE(ListedFiles(form), (QStringList{"Alpha.ZQL: uploaded as a new record",
                                             "Beta.zql: uploaded as a new record"}));
    // The tenant's records confirm the uploads reached the portal, in the same order as the list.
    QCOMPARE(tenant.RecordNames(), (QStringList{"Alpha.ZQL", "Beta.zql"}));
    QVERIFY(host.Dialogs.Asked.empty());
    QCOMPARE(host.Session().Calculation.Voyage.VesselName, std::string("Unsaved vessel"));
    QVERIFY(!host.FileModified);

    // A second run finds everything up to date; Close hides the dialog.
    SynchronizeToPortal(form, host.Session(), {}, nullptr);
    QCOMPARE(ListedFiles(form), (QStringList{"Alpha.ZQL: up to date", "Beta.zql: up to date"}));
    QTest::mouseClick(form.CloseButton(), Qt::LeftButton);
    QVERIFY(!form.isVisible());
  }

  // The zero-delay timer started when the progress bar reaches 1 runs inside the local event loop
  // that waits for the first upload. The click therefore lands while that request is in flight.
  void CancelStopsBeforeTheNextFile() {
    TTestPageHost host;
    TPortalTenant tenant;
    ConfigureSync(host.Session().Settings, tenant, FFolder.path());
    for (const char* name : {"A.ZQL", "B.ZQL", "C.ZQL"})
      WriteCalculation(FFolder.path(), name, name);
    TSyncForm form(host.Dialogs);
    // Cancel is clicked while the first file's upload waits for the portal.
    connect(form.ProgressBar(), &QProgressBar::valueChanged, this, [&form](int value) {
      if (value == 1)
        QTimer::singleShot(0, &form, [&form] {
          QVERIFY(form.CancelButton()->isVisible());
          QTest::mouseClick(form.CancelButton(), Qt::LeftButton);
        });
    });

    SynchronizeToPortal(form, host.Session(), {}, nullptr);

    QCOMPARE(form.StatusLine()->text(), QStringLiteral("Synchronization stopped"));
    QVERIFY(form.CloseButton()->isVisible());
    QVERIFY(!form.CancelButton()->isVisible());
    // Exactly one record: the upload in flight still completes, and the remaining two files are
    // not started.
    QCOMPARE(tenant.RecordNames().size(), 1);
    QVERIFY(host.Dialogs.Asked.empty());
  }

  // A refused token produces one message dialog, hides the synchronisation form and creates no
  // records.
  void RefusedTokenIsShownAndHidesTheDialog() {
    TTestPageHost host;
    TPortalTenant tenant;
    ConfigureSync(host.Session().Settings, tenant, FFolder.path(), "not-the-token");
    WriteCalculation(FFolder.path(), "A.ZQL", "A");
    TSyncForm form(host.Dialogs);

    SynchronizeToPortal(form, host.Session(), {}, nullptr);

    QCOMPARE(host.Dialogs.Texts(),
             std::vector<std::string>{"Error during synchronisation, please check if your "
                                      "authentication token is correct"});
    QVERIFY(!form.isVisible());
    QVERIFY(tenant.RecordNames().isEmpty());
  }

  // UploadSavedFile waits in a local event loop. The queued key clicks are delivered during that
  // wait and must not reach the field, while keys typed after the upload do.
  void KeysTypedDuringTheUploadAreNotTaken() {
    TTestPageHost host;
    TPortalTenant tenant;
    ConfigureSync(host.Session().Settings, tenant, FFolder.path());
    host.Session().Settings.SyncOnSave = true;
    const QString saved = WriteCalculation(FFolder.path(), "Saved.ZQL", "Saved");
    QLineEdit field;
    field.show();
    // Waits until the field is exposed, so key events reach a real window.
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QTimer::singleShot(0, &field, [&field] { QTest::keyClicks(&field, "typed"); });

    UploadSavedFile(host.Session(), saved.toStdString());

    QCOMPARE(tenant.RecordNames(), QStringList{"Saved.ZQL"});
    QCOMPARE(field.text(), QString());
    QTest::keyClicks(&field, "after");
    QCOMPARE(field.text(), QStringLiteral("after"));
  }

  // Covers an upload, no upload because SyncOnSave is off, and a refused token that is reported by
  // the same message as the dialog's refusal.
  void UploadAfterSavingFollowsTheSettings_data() {
    QTest::addColumn<bool>("syncOnSave");
    QTest::addColumn<bool>("rightToken");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("uploaded") << true << true << QStringList{"Saved.ZQL"} << QStringList{};
    QTest::newRow("upload on save off") << false << true << QStringList{} << QStringList{};
    QTest::newRow("refused token")
        << true << false << QStringList{}
        << QStringList{"Error during synchronisation, please check if your authentication "
                       "token is correct"};
  }

  void UploadAfterSavingFollowsTheSettings() {
    QFETCH(bool, syncOnSave);
    QFETCH(bool, rightToken);
    QFETCH(QStringList, records);
    QFETCH(QStringList, messages);
    TTestPageHost host;
    TPortalTenant tenant;
    TProgramSettings& settings = host.Session().Settings;
    if (rightToken)
      ConfigureSync(settings, tenant, FFolder.path());
    else
      ConfigureSync(settings, tenant, FFolder.path(), "not-the-token");
    settings.SyncOnSave = syncOnSave;
    const QString saved = WriteCalculation(FFolder.path(), "Saved.ZQL", "Saved");

    UploadSavedFile(host.Session(), saved.toStdString());

    QCOMPARE(tenant.RecordNames(), records);
    QStringList shown;
    for (const std::string& text : host.Dialogs.Texts())
      shown.append(QString::fromStdString(text));
    QCOMPARE(shown, messages);
  }
};

} // namespace laytime

QTEST_MAIN(laytime::PortalCommandsTest)
#include "PortalCommandsTest.moc"
