// The field editor of a free text.
#pragma once

#include "app/widgets/TZQFieldEdit.h"

namespace laytime {

/// Holds a string. Value read while the text is modified is the trimmed text; leaving the
/// field shows the trimmed text.
class TZQStringEdit : public TZQFieldEdit {
  Q_OBJECT

public:
  explicit TZQStringEdit(QWidget* parent = nullptr);

  QString Value();
  /// Stores and shows the text as it is.
  void SetValue(const QString& value);

protected:
  void LeaveField() override;

private:
  QString FValue;
};

} // namespace laytime
