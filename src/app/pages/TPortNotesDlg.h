// The notes of a port: a memo the report does not print.
#pragma once

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class TPortNotesDlg;
}

namespace laytime {

/// Captioned "{port name} - Notes/Remarks"; the text is taken however the dialog closes.
class TPortNotesDlg : public QDialog {
  Q_OBJECT

public:
  TPortNotesDlg(const std::string& portName, const std::string& notes, QWidget* parent = nullptr);
  ~TPortNotesDlg() override;

  std::string Notes() const;

private:
  std::unique_ptr<Ui::TPortNotesDlg> FUi;
};

} // namespace laytime
