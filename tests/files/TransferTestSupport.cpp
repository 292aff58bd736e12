/*
 * Provides shared setup for transfer and mail tests. A temporary template folder and fixed
 * identification settings feed a TCalcFiles and a TTransferFiles. These are wired to scripted
 * dialogs, recorded messages and a temporary-file list. The clock, user name, program version and
 * scramble header are pinned to fixed values, so exported content does not depend on when or where
 * the test runs. Helpers filter the dialog log down to questions and read a scrambled file back as
 * plain text.
 */
#include "TransferTestSupport.h"

#include "files/TransferScrambler.h"

namespace laytime::test {

std::vector<std::string> TScriptedDialogs::Questions() const {
  std::vector<std::string> questions;
  for (const std::string& entry : Log) {
    // Entries starting with "progress: " are progress reports, not questions; rfind from position
    // 0 tests only that prefix.
    if (entry.rfind("progress: ", 0) != 0)
      questions.push_back(entry);
  }
  return questions;
}

TTransferFixture::TTransferFixture(const ILocale& locale) {
  Settings.TemplatePath = Folder.Path().string();
  Settings.DefaultTemplateName = "DryCargo";
  Settings.Identification.CompanyName = "Baltic Agency";
  Settings.Identification.UserName = "Anna";
  Settings.Identification.Department = "Ops";
  Settings.Identification.Location = "Riga";

  TFileEnvironment files(Messages, locale);
  files.Now = [] { return ExportMoment; };
  files.UserName = [] { return std::string("tester"); };
  CalcFiles = std::make_unique<TCalcFiles>(Calc, files);

  TTransferEnvironment transfer(Messages, Dialogs, TemporaryFiles, TFormatContext{locale, 1});
  transfer.Commands = &Commands;
  transfer.DateFormatSetting = &Settings.DateFormat;
  Settings.DateFormat = 1;
  transfer.Now = [] { return ExportMoment; };
  transfer.Version = TProgramVersion{7, 0, 2, 15};
  transfer.NewScrambleHeader = [] { return TScrambleHeader{0x1111, 0x2222, 0x3333, 0x4444}; };
  Transfer = std::make_unique<TTransferFiles>(Calc, *CalcFiles, transfer);
}

std::string TTransferFixture::PlainText(const std::string& scrambledFile) const {
  // Reads the file's raw bytes and undoes the scrambling, which gives back the INI text the
  // transfer code wrote.
  return UnscrambleTransferText(ReadBytes(scrambledFile));
}

} // namespace laytime::test
