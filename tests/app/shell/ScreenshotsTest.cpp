// The screenshot tour as the user runs it: `laytime --screenshots DIR` writes every shot of the
// tour, each a picture with something on it, and asks nothing.
#include "app/shell/ScreenshotTour.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace laytime::test {

class ScreenshotsTest : public QObject {
  Q_OBJECT

private slots:
  void EveryShotIsWrittenAndShowsSomething() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess laytime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    laytime.setProcessEnvironment(environment);
    laytime.start(QStringLiteral(LAYTIME_EXECUTABLE),
                  {QStringLiteral("--screenshots"), dir.filePath(QStringLiteral("shots"))});
    QVERIFY(laytime.waitForFinished(120000));
    const QString errors = QString::fromLocal8Bit(laytime.readAllStandardError());
    QCOMPARE(laytime.exitStatus(), QProcess::NormalExit);
    QCOMPARE(laytime.exitCode(), 0);
    // The tour opens the example and the sample template without a message.
    QVERIFY2(!errors.contains(QLatin1String("dialog:")), qPrintable(errors));

    const std::vector<std::string> names = AppScreenshotTour().Names();
    QVERIFY(names.size() >= 12);
    QCOMPARE(QDir(dir.filePath(QStringLiteral("shots"))).entryList(QDir::Files).size(),
             qsizetype(names.size()));
    for (const std::string& name : names) {
      const QString file =
          dir.filePath(QStringLiteral("shots/%1.png").arg(QString::fromStdString(name)));
      const QImage image(file);
      QVERIFY2(!image.isNull(), qPrintable(file));
      QVERIFY2(image.width() >= 100 && image.height() >= 60, qPrintable(file));
      // Text and frames give a picture many colours; a blank one has one.
      QSet<QRgb> colours;
      for (int y = 0; y < image.height() && colours.size() <= 16; y += 2)
        for (int x = 0; x < image.width() && colours.size() <= 16; x += 2)
          colours.insert(image.pixel(x, y));
      QVERIFY2(colours.size() > 16, qPrintable(file));
    }
  }
};

} // namespace laytime::test

QTEST_MAIN(laytime::test::ScreenshotsTest)
#include "ScreenshotsTest.moc"
