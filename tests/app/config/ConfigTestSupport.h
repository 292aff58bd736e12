// What the configuration tests share: a session whose folders and default template exist, the
// dialog's controls by name, and typing over a field.
#pragma once

#include "TTestPageHost.h"

#include "app/config/TFormConfig.h"
#include "core/Clock.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace laytime::test {

/// 1 January 2025.
inline constexpr TDayNumber ConfigTestToday = 45658;

/// A session over scripted dialogs whose data, template, import and export folders exist, with
/// the default template "Default" saved in the template folder and associated with the open
/// calculation, and the counting texts the dialog asks for.
class TConfigFixture {
public:
  TConfigFixture();

  TAppSession& Session() { return Host.Session(); }
  TScriptedDialogs& Dialogs() { return Host.Dialogs; }
  std::string Folder(const char* name) const;
  std::string TemplateFile() const;

  TTestPageHost Host;
  TFixedClock Clock{ConfigTestToday};

private:
  QTemporaryDir FRoot;
};

/// The dialog's control `name`; fails the test when there is none.
template <class T> T& Control(QWidget& dialog, const char* name) {
  T* control = dialog.findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr)
    qFatal("no control %s", name);
  return *control;
}

/// Selects the text of a field and types `text` over it.
void Retype(QWidget& field, const QString& text);

/// Shows a page as its tab would, with its layout in place for clicks.
void ShowPageOf(TFormConfig& dialog, TConfigPage page);

/// Clicks a check box or radio button on its box, where a click counts however wide the
/// layout made the button.
void Click(QAbstractButton& button);

/// Presses the dialog's OK button.
void PressOk(TFormConfig& dialog);

} // namespace laytime::test
