// How QCOMPARE shows the standard types the app's tests compare.
#pragma once

#include <QString>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace QTest {

template <> inline char* toString(const std::string& text) {
  return QTest::toString(QString::fromStdString(text));
}

// QTest frees the returned buffer, so even the fixed "(nothing)" text is handed over as a qstrdup
// copy.
template <> inline char* toString(const std::optional<std::string>& text) {
  return text ? QTest::toString(QString::fromStdString(*text)) : qstrdup("(nothing)");
}

// The size check puts a separator only after an item has followed the bracket, so {"a", "b"}
// prints as ["a", "b"].
template <> inline char* toString(const std::vector<std::string>& texts) {
  std::string joined = "[";
  for (const std::string& text : texts)
    joined += (joined.size() > 1 ? ", \"" : "\"") + text + "\"";
  return qstrdup((joined + "]").c_str());
}

} // namespace QTest
