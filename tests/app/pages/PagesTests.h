// The test classes of the pages, run one after the other by one executable.
#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace laytime::test {

std::unique_ptr<QObject> MakePortGroupTest();
std::unique_ptr<QObject> MakeCPDetailsPageTest();
std::unique_ptr<QObject> MakePortDetailsPageTest();
std::unique_ptr<QObject> MakeTieredDemurrageEntryTest();
std::unique_ptr<QObject> MakePagesRoundTripTest();

} // namespace laytime::test
