// A calculated voyage of two loading ports, Rouen with rain and Antwerp, and a folder for the
// files its report is written to: what the tests of the report's outputs print.
#pragma once

#include "ReportFixture.h"

#include "report/qt/ReportOutput.h"

#include <QTemporaryDir>

#include <string>

namespace laytime::test {

class TTwoLoadingPortsReport : public ReportFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Calc.Voyage.PortMode = TPortMode::NonReversible;
    Calc.Voyage.VesselName = "Nordic Star";
    LoadingPort(0, "Rouen");
    SoF(0, Monday, 12 * 60, TFactCode::full_tfact, 100, "Loading");
    SoF(0, Monday + 1, 1440, TFactCode::rain_tfact, 0, "Rain");
    SoF(0, Monday + 2, 6 * 60, TFactCode::full_tfact, 100, "Loading resumed");
    LoadingPort(1, "Antwerp");
    SoF(1, Monday + 2, 6 * 60, TFactCode::full_tfact, 100, "Loading");
    CalculateVoyage(Calc);
  }

  std::string PathOf(const char* name) const { return Dir.filePath(name).toStdString(); }

  TQtResultReport Qt;
  QTemporaryDir Dir;
};

} // namespace laytime::test
