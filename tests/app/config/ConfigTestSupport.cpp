/*
 * Builds the session the configuration tests share and the helpers they use to drive the dialog
 * with real input events. The fixture constructor creates four folders under its temporary root
 * and points the program settings at them. It gives the template two commencement texts and one
 * completion text, saves it as Default.ZQT, and only then names it as the calculation's template,
 * so that name always refers to a file that exists. Typing, clicking and page changes go through
 * QTest, so the dialog handles them as it would a user's.
 */
#include "ConfigTestSupport.h"

#include "app/session/TAppSession.h"

#include <QCoreApplication>
#include <QDir>

namespace laytime::test {

TConfigFixture::TConfigFixture() {
  TProgramSettings& settings = Session().Settings;
  for (const char* name : {"Data", "Template", "Import", "Export"})
    QDir(FRoot.path()).mkpath(QString::fromLatin1(name));
  settings.DataPath = Folder("Data");
  settings.TemplatePath = Folder("Template");
  settings.ImportPath = Folder("Import");
  settings.ExportPath = Folder("Export");
  settings.DefaultTemplateName = "Default";
  TTemplateSettings& templateSettings = Session().Calculation.TemplateSettings;
  templateSettings.LaytimeCommencesTexts = {"NOR tendered", "All fast"};
  templateSettings.LaytimeCompletedTexts = {"Hoses off"};
  Session().Files.SaveFile(TemplateFile(), TFileKind::Template);
  Session().Calculation.Status.TemplateName = "Default.ZQT";
}

std::string TConfigFixture::Folder(const char* name) const {
  return QDir(FRoot.path()).filePath(QString::fromLatin1(name)).toStdString();
}

std::string TConfigFixture::TemplateFile() const {
  return Folder("Template") + "/Default.ZQT";
}

void Retype(QWidget& field, const QString& text) {
  // Ctrl+A selects the whole content, so the Delete that follows empties the field before the new
  // text is typed.
  QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&field, Qt::Key_Delete);
  QTest::keyClicks(&field, text);
}

void ShowPageOf(TFormConfig& dialog, TConfigPage page) {
  dialog.ShowPage(page);
  // Processing events lets the shown page lay out its widgets, so later clicks land on sized
  // controls.
  QCoreApplication::processEvents();
}

void Click(QAbstractButton& button) {
  // The click lands 6 pixels from the left edge at mid height, which hits the indicator however
  // far the layout stretched the button.
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
}

void PressOk(TFormConfig& dialog) {
  auto& buttons = Control<QDialogButtonBox>(dialog, "btnBox");
  QTest::mouseClick(buttons.button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace laytime::test
