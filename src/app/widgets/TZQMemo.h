// The multi-line text field. It has no behaviour of its own: it is the one kind of field in
// which Enter starts a new line instead of moving to the next field.
#pragma once

#include <QPlainTextEdit>

namespace laytime {

class TZQMemo : public QPlainTextEdit {
  Q_OBJECT

public:
  explicit TZQMemo(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}
};

} // namespace laytime
