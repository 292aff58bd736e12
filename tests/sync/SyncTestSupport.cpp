#include "SyncTestSupport.h"

#include "core/Settings.h"
#include "files/FileImage.h"
#include "model/TCalculation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace laytime::test {

namespace {

/// The synchronisation waits in Qt event loops, which need an application object.
class TQtApplication final : public ::testing::Environment {
public:
  void SetUp() override { FApplication = std::make_unique<QCoreApplication>(FArgc, FArgv); }
  void TearDown() override { FApplication.reset(); }

private:
  int FArgc = 1;
  char FName[16] = "sync_tests";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<QCoreApplication> FApplication;
};

[[maybe_unused]] ::testing::Environment* const QtApplication =
    ::testing::AddGlobalTestEnvironment(new TQtApplication);

} // namespace

QByteArray CalculationFile(const std::string& vessel, const QDateTime& saved,
                           const std::string& savedBy) {
  const TProgramSettings settings;
  TCalculation calculation(settings);
  calculation.Clear();
  calculation.Voyage.VesselName = vessel;
  calculation.Status.LastSavedBy = savedBy;
  calculation.Status.LastSaveDate =
      static_cast<TDayNumber>(QDate(1899, 12, 30).daysTo(saved.date()));
  calculation.Status.LastSaveTime =
      static_cast<TMinuteOfDay>(saved.time().hour() * 60 + saved.time().minute());
  const std::vector<std::uint8_t> image =
      WriteFileImage(calculation, TRecordFormat{TFileKind::Calculation, SubVersion::Current}, ".");
  return QByteArray(reinterpret_cast<const char*>(image.data()),
                    static_cast<qsizetype>(image.size()));
}

QString WriteFile(const QString& folder, const QString& name, const QByteArray& bytes) {
  const QString path = QDir(folder).filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + path.toStdString());
  return path;
}

} // namespace laytime::test
