// Runs every test class of the pages; the exit code counts the failed ones.
#include "PagesTests.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  using namespace laytime::test;
  int failed = 0;
  for (auto make : {MakePortGroupTest, MakeCPDetailsPageTest, MakePortDetailsPageTest,
                    MakeTieredDemurrageEntryTest, MakePagesRoundTripTest}) {
    const std::unique_ptr<QObject> test = make();
    failed += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
  }
  return failed;
}
