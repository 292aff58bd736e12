/*
 * Writes and reads the transfer files of a calculation or of a single port's statement of facts.
 * An export builds a TTransferIni through a TTransferWriter, appends a checksum line, scrambles
 * the text under a header and replaces the target file atomically. An import reads the bytes from
 * disk or from memory, unscrambles them when they are not plain text, judges the checksum with the
 * user, parses the sections and checks the version code, then fills the calculation or one
 * TPortItem. A statement-of-facts import then asks where the port goes and inserts it by its
 * laytime start. Failures are caught, shown through the messages and reported as false or -1.
 */
#include "files/TTransferFiles.h"

#include "core/DateText.h"
#include "core/DayTime.h"
#include "core/TextUtil.h"
#include "core/TimeText.h"
#include "files/AtomicReplace.h"
#include "files/FileErrors.h"
#include "files/HostFiles.h"
#include "files/TCalcFiles.h"
#include "model/TCalculation.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace laytime {

namespace {

// Shown in the statement-of-facts confirmation in place of a vessel, port or company name that is
// blank after trimming.
constexpr std::string_view UnknownInformation = "unknown - information missing or invalid";

// Calculation transfers and statement-of-facts transfers get different temporary extensions.
const char* TemporaryExtension(bool calculation) {
  return calculation ? ".$$A" : ".$$S";
}

/// The temporary text of `fileName`: the same name with `extension` in place of its own, or
/// with `extension` added when it has that extension already (in any case), so that the
/// temporary text is never the file itself.
std::string TemporaryName(const std::string& fileName, const char* extension) {
  // For example, "run.txt" with ".$$A" gives "run.$$A", while "run.$$a" upper-cases to ".$$A" and
  // so gives "run.$$a.$$A".
  std::filesystem::path path(fileName);
  if (AsciiUpperCase(path.extension().string()) == extension)
    return fileName + extension;
  return path.replace_extension(extension).string();
}

// substr stops at the end of a shorter text, so such a text compares unequal instead of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

/// The names in `sorted` (upper case, sorted) that start with `prefix`.
std::vector<std::string> NamesWithPrefix(const std::vector<std::string>& sorted,
                                         const std::string& prefix) {
  // lower_bound finds the first name not less than the prefix, and in sorted order every name with
  // that prefix follows it in one run. The loop therefore stops at the first name without the
  // prefix. Both the list and the prefix must already be upper case.
  std::vector<std::string> names;
  for (auto it = std::lower_bound(sorted.begin(), sorted.end(), prefix);
       it != sorted.end() && StartsWith(*it, prefix); ++it)
    names.push_back(*it);
  return names;
}

// The section names are upper-cased before sorting, so lookups with upper-cased prefixes find
// sections whatever their case in the file.
std::vector<std::string> SortedUpperCaseSections(const TTransferIni& ini) {
  std::vector<std::string> names = ini.SectionNames();
  for (std::string& name : names)
    name = AsciiUpperCase(name);
  std::sort(names.begin(), names.end());
  return names;
}

// Text that is not blank is returned untrimmed.
std::string ShownOrUnknown(const std::string& text) {
  return Trim(text).empty() ? std::string(UnknownInformation) : text;
}

/// Closes the progress display however the work ends.
class TProgressScope {
public:
  // Shows the progress text on construction; the destructor closes it on return and when an
  // exception leaves the scope.
  TProgressScope(IProgressDisplay& display, const std::string& text) : FDisplay(display) {
    FDisplay.ShowProgress(text);
  }
  TProgressScope(const TProgressScope&) = delete;
  TProgressScope& operator=(const TProgressScope&) = delete;
  ~TProgressScope() { FDisplay.CloseProgress(); }

private:
  IProgressDisplay& FDisplay;
};

/// Removes a temporary file at the end of the work that made it.
class TTemporaryScope {
public:
  // Holds a reference to the caller's string, so a name stored after construction is still
  // removed, and a name cleared to empty is skipped.
  explicit TTemporaryScope(std::string& path) : FPath(path) {}
  TTemporaryScope(const TTemporaryScope&) = delete;
  TTemporaryScope& operator=(const TTemporaryScope&) = delete;
  ~TTemporaryScope() {
    if (!FPath.empty())
      RemoveFile(FPath); // still on the list of files removed at the program's end
  }

private:
  std::string& FPath;
};

/// False when the text holds a control character other than tab, carriage return and line feed:
/// a scrambled file unscrambled from a damaged byte on.
bool HoldsOnlyText(std::string_view text) {
  // DEL (0x7F) counts as a control character too.
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
  });
}

// Codes at or above OldestTransferSubversion pass. Below that, a code under 1 is reported as
// missing or invalid, and codes from 1 up are reported as unsupported pre-release files.
void CheckVersion(const TDataIdentificationRecord& identification) {
  const std::int32_t code = identification.SubversionCode;
  if (code >= OldestTransferSubversion)
    return;
  if (code < 1)
    throw ETransferError(
        "File version error: Data version code missing or invalid, file rejected.");
  throw ETransferError("File version error: Pre-release file with version code " +
                       std::to_string(code) + " not supported.");
}

} // namespace

// For example, " M.V. Ocean-Star 2 " becomes "MVOCEANSTAR2" and then "OCEANSTAR2", equal to "Ocean
// Star 2". The leading MV is removed after the punctuation is dropped, so "MV. X" and "X" compare
// equal.
std::string ComparableVesselName(std::string_view name) {
  std::string result;
  for (const char c : AsciiUpperCase(Trim(name))) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
      result += c;
  }
  if (StartsWith(result, "MV"))
    result.erase(0, 2);
  return result;
}

// Only ASCII letters, digits, spaces and hyphens are kept: vessel "Star/1" and port "Rio" give
// "Star1-Rio". The joining hyphen is always kept, so an empty vessel with port "AB" gives "-AB",
// which has fewer than four characters and yields an empty name.
std::string ProposedSoFFileName(std::string_view vesselName, std::string_view portName) {
  std::string name;
  for (const char c : std::string(vesselName) + "-" + std::string(portName)) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == ' ' || c == '-';
    if (kept)
      name += c;
  }
  return name.size() < 4 ? std::string() : name;
}

// Counts the ports whose laytime count-from moment is strictly earlier. With starts at 10, 20 and
// 30 minutes, an incoming port starting at 20 gets position 1, ahead of the existing one at 20.
int SoFInsertPosition(const TCalculation& calculation, const TPortItem& incoming) {
  const TDateTimeInfoRec& from = incoming.PortData.LayTimeCountFrom;
  const TMinuteStamp start = DayTimeToMinutes(from.Date, from.Time);
  int position = 0;
  for (int i = 0; i < calculation.Ports.Count(); ++i) {
    const TDateTimeInfoRec& other = calculation.Ports.GetItem(i).PortData.LayTimeCountFrom;
    if (DayTimeToMinutes(other.Date, other.Time) < start)
      ++position;
  }
  return position;
}

// The random engine is seeded once per instance; it draws every scramble header unless the
// environment supplies the first one.
TTransferFiles::TTransferFiles(TCalculation& calculation, TCalcFiles& calcFiles,
                               TTransferEnvironment environment)
    : FCalculation(calculation), FCalcFiles(calcFiles), FEnvironment(std::move(environment)),
      FRandom(std::random_device{}()) {}

// The environment's clock, when set, replaces the host clock, and with it the creation stamp of
// every identification.
double TTransferFiles::Now() const {
  return FEnvironment.Now ? FEnvironment.Now() : HostNow();
}

// Combines the program version, the sender fields from the program settings, the voyage's vessel
// and reference, the template name, and the creation day and minute taken from Now.
TDataIdentificationRecord TTransferFiles::NewIdentification() const {
  const TProgramVersion& version = FEnvironment.Version;
  const TIdentification& sender = FCalculation.ProgramSettings().Identification;
  const TDayTime moment = DateTimeToDayTime(Now());
  TDataIdentificationRecord id;
  id.SourceProgram =
      SourceProgramText(version.Major, version.Minor, version.Release, version.Build);
  id.DataVersion = std::string(TransferDataVersion);
  id.SubversionCode = TransferSubversionCode;
  id.DataSource1 = sender.CompanyName;
  id.DataSource2 = sender.UserName;
  id.DataSource3 = sender.Department;
  id.DataSource4 = sender.Location;
  id.VesselName = FCalculation.Voyage.VesselName;
  id.Reference = FCalculation.Voyage.Reference;
  id.CreateDate = moment.Day;
  id.CreateTime = moment.Minute;
  id.Template = FCalculation.Status.TemplateName;
  return id;
}

// ---------------------------------------------------------------------------------------------
// Export

void TTransferFiles::WriteTransferFile(const std::string& fileName, TTransferKind kind,
                                       const TTransferIni& ini, const TTransferWriter& writer) {
  // The temporary is registered with the environment's list and also removed by the scope when
  // this method ends, including by an exception.
  std::string temporary =
      TemporaryName(fileName, TemporaryExtension(kind == TTransferKind::Calculation));
  FEnvironment.TemporaryFiles->Add(temporary);
  TTemporaryScope removal(temporary);

  // The checksum covers the text before its own line is appended.
  std::string text = ini.ToText();
  text += TransferChecksumLine(TransferTextChecksum(text)) + "\r\n";
  try {
    // The unscrambled text goes to the temporary name first; a failure there is reported under the
    // user's file name, and the scope removes the temporary afterwards.
    ReplaceFileAtomically(temporary, text);
  } catch (const EFileWriteError& error) {
    // The user knows the file by the name chosen, not by its temporary name.
    throw EFileWriteError(fileName, error.HostError());
  }

  // A header that happens to spell "[ZQLAY" would make the file read as unscrambled text; such
  // a header is drawn again.
  const auto randomHeader = [this] {
    // Each 16-bit word of the header is drawn uniformly.
    std::uniform_int_distribution<int> word(0, 0xFFFF);
    TScrambleHeader header;
    for (std::uint16_t& w : header)
      w = static_cast<std::uint16_t>(word(FRandom));
    return header;
  };
  // Only the first header may come from the environment's hook; every redraw uses the random
  // engine.
  std::vector<std::uint8_t> image = ScrambleTransferText(
      text, FEnvironment.NewScrambleHeader ? FEnvironment.NewScrambleHeader() : randomHeader());
  while (IsPlainTransferText(image))
    image = ScrambleTransferText(text, randomHeader());
  // The previous file stays whole until the new one is complete.
  ReplaceFileAtomically(fileName, image);

  // The replaced values are reported only after the file is written, so a failed write shows no
  // such message.
  if (!writer.LossyValues().empty()) {
    std::string list;
    for (const std::string& value : writer.LossyValues())
      list += (list.empty() ? "" : ", ") + value;
    FEnvironment.Messages->Inform(
        "Some texts contain characters that a transfer file cannot hold. They were written with "
        "\"?\" in their place: " +
        list);
  }
}

// Partner sections are numbered by a counter that skips empty pro-rata records, so they stay
// consecutive: items 0 (empty), 1 and 2 give counters 1 and 2. Ports are numbered by their index
// plus one, and each port also gets its tiered demurrage sections.
void TTransferFiles::ExportCalculationTransfer(const std::string& fileName) {
  TProgressScope progress(*FEnvironment.Dialogs, "Exporting Calculation");
  TTransferIni ini;
  TTransferWriter writer(ini, FEnvironment.Format.Locale.DecimalSeparator());
  WriteProgramSection(writer);
  WriteIdentification(writer, NewIdentification());
  WriteVoyageSection(writer, FCalculation.Voyage, FCalculation.TemplateSettings);
  int partnerCounter = 0;
  for (int i = 0; i < FCalculation.ProRata.Count(); ++i) {
    if (FCalculation.ProRata.IsEmptyRec(i))
      continue;
    const std::string section =
        std::string(TransferSection::PartnerPrefix) + CounterText(++partnerCounter, 3);
    WritePartnerSection(writer, section, FCalculation.ProRata.GetItem(i),
                        FCalculation.Ports.Count());
  }
  for (int i = 0; i < FCalculation.Ports.Count(); ++i) {
    const TPortItem& port = FCalculation.Ports.GetItem(i);
    const std::string suffix = CounterText(i + 1, 3);
    WritePortSections(writer, port, suffix);
    WriteTieredDemurrage(writer, port, suffix);
  }
  WriteTransferFile(fileName, TTransferKind::Calculation, ini, writer);
}

// portIndex must name an existing port. Only that port's sections are written, under the fixed
// SoFFileSuffix, with no voyage or partner sections.
void TTransferFiles::ExportSoFTransfer(const std::string& fileName, int portIndex) {
  const TPortItem& port = FCalculation.Ports.GetItem(portIndex);
  TProgressScope progress(*FEnvironment.Dialogs, "Exporting Port: " + port.PortData.PortName);
  TTransferIni ini;
  TTransferWriter writer(ini, FEnvironment.Format.Locale.DecimalSeparator());
  WriteProgramSection(writer);
  WriteIdentification(writer, NewIdentification());
  WritePortSections(writer, port, TransferSection::SoFFileSuffix);
  WriteTransferFile(fileName, TTransferKind::SoF, ini, writer);
}

// ---------------------------------------------------------------------------------------------
// Import

std::string TTransferFiles::ReadTransferText(const TTransferSource& source, TTransferKind kind,
                                             std::string& temporary, bool& scrambled) {
  const std::string& fileName = source.FileName;
  std::vector<std::uint8_t> read;
  // Without bytes in memory the file is read from disk.
  if (!source.Bytes) {
    std::error_code error;
    // A failed size query is ignored here; the check on the bytes actually read, below, applies to
    // both disk files and memory images.
    const std::uintmax_t size = std::filesystem::file_size(fileName, error);
    if (!error && size > MaxTransferFileSize)
      throw ETransferError("The file " + fileName +
                           " is too large for a transfer file. It is damaged or not a transfer "
                           "file.");
    THostFile file = THostFile::Open(fileName, TFileAccess::ReadShared);
    read = file.ReadAll(MaxTransferFileSize);
    file.Close();
  }
  const std::span<const std::uint8_t> image = source.Bytes ? *source.Bytes : std::span(read);
  if (image.size() > MaxTransferFileSize)
    throw ETransferError("The file " + fileName +
                         " is too large for a transfer file. It is damaged or not a transfer "
                         "file.");
  // The scrambled flag is passed back for the caller's checksum judgement.
  scrambled = !IsPlainTransferText(image);
  if (!scrambled)
    return std::string(image.begin(), image.end());

  std::string text = UnscrambleTransferText(image);
  // An image from memory leaves no temporary, so the caller's name stays empty and nothing is
  // removed.
  if (source.Bytes)
    return text; // read from memory, it leaves nothing on disk
  // The name is stored before writing, so the caller's TTemporaryScope removes the copy when the
  // import ends.
  temporary = TemporaryName(fileName, TemporaryExtension(kind == TTransferKind::Calculation));
  FEnvironment.TemporaryFiles->Add(temporary);
  // The text is read from memory; the copy on disk only mirrors it, so it is written without
  // flushing, and a source folder the program may not write to does not stop the import.
  std::ofstream mirror(temporary, std::ios::binary | std::ios::trunc);
  mirror.write(text.data(), static_cast<std::streamsize>(text.size()));
  // On a failed write the name is cleared, so the caller's scope skips the removal; the name stays
  // on the environment's list.
  if (!mirror)
    temporary.clear();
  return text;
}

// Returns true to go on. A plain file without a checksum line passes silently. A scrambled one
// without the line passes with a notice when it holds only text, and counts as a checksum error
// otherwise. A differing checksum always goes to the user.
bool TTransferFiles::AcceptChecksum(std::string_view text, TTransferKind kind, bool scrambled) {
  TProgressScope progress(*FEnvironment.Dialogs, "Checking Import File");
  const TChecksumCheck check = CheckTransferChecksum(text);
  // A file without the checksum line is accepted: a peer may have written none, and a person
  // may have edited a text saved unscrambled. In a scrambled file one changed byte garbles
  // everything after it, the checksum line included; such a tail holds bytes no text holds and
  // is taken as a checksum error. A scrambled file that was merely cut short reads as clean
  // text, so its user is told that nothing was checked.
  const bool scrambledWithoutLine = scrambled && check == TChecksumCheck::NoChecksumLine;
  const bool garbled = scrambledWithoutLine && !HoldsOnlyText(text);
  if (scrambledWithoutLine && !garbled)
    FEnvironment.Messages->Inform(
        "The file has no checksum line, so it could not be checked for damage. Check all "
        "details and results with utmost care before making any use of them.");
  if (check != TChecksumCheck::Differs && !garbled)
    return true;
  // Abort ends the import. Ignore leads to a second, kind-specific question, and only Yes
  // continues.
  if (FEnvironment.Dialogs->AskAbortIgnore("File checksum error. The file is possibly invalid or "
                                           "has been damaged or modified. ") == TAbortIgnore::Abort)
    return false;
  return FEnvironment.Dialogs->AskYesNo(
      kind == TTransferKind::Calculation
          ? "Importing a damaged or invalid calculation can cause wrong or misleading "
            "calculation results and unpredictable system behavior. Check all details and "
            "results with utmost care before making any use of those results. Are you sure you "
            "want to continue?"
          : "Importing a damaged or invalid SoF file can cause wrong or misleading calculation "
            "results and unpredictable system behavior. Close all other programs and save your "
            "work first. Are you sure you want to continue?");
}

// Leaves the cleared calculation with one empty pro-rata item added.
void TTransferFiles::ResetCalculation() {
  FCalculation.Clear();
  FCalculation.ProRata.Add();
}

bool TTransferFiles::ImportCalculationTransfer(const std::string& fileName) {
  return ImportCalculation(TTransferSource{fileName, std::nullopt});
}

bool TTransferFiles::ImportCalculationTransfer(const TTransferImage& image) {
  return ImportCalculation(TTransferSource{image.FileName, image.Bytes});
}

// The calculation is cleared first, so a failure at any later step starts from an empty state
// before ResetCalculation.
bool TTransferFiles::ImportCalculation(const TTransferSource& source) {
  const std::string& fileName = source.FileName;
  FCalculation.Clear();
  std::string temporary;
  TTemporaryScope removal(temporary);
  try {
    bool scrambled = true;
    const std::string text =
        ReadTransferText(source, TTransferKind::Calculation, temporary, scrambled);
    // The display name is set from the file stem before the checksum is judged, so it is set even
    // when the import is refused.
    FImportedDisplayName = std::filesystem::path(fileName).stem().string();
    if (!AcceptChecksum(text, TTransferKind::Calculation, scrambled)) {
      ResetCalculation();
      return false;
    }
    const TTransferIni ini = TTransferIni::Parse(text);
    const TTransferReader reader(ini, *FEnvironment.Messages);
    const TDataIdentificationRecord identification = ReadIdentification(reader);
    CheckVersion(identification);

    TProgressScope progress(*FEnvironment.Dialogs, "Importing Calculation");
    // A file with a newer subversion code is still imported, with a notice.
    if (identification.SubversionCode > TransferSubversionCode)
      FEnvironment.Messages->Inform(
          "This file has been created with a newer version of this program. It may contain "
          "additional data or calculation features not available in this version. Please "
          "carefully check the results.\r\nContact Quillmark for information on updates");

    // The template named in the file is loaded before any section is read, so ReadVoyageSection
    // works on that template's settings. Problems loading it are shown without ending the import.
    FCalculation.Status.TemplateName = identification.Template;
    FCalcFiles.LoadTemplateOfCalculation(FCalculation.Status);

    const std::vector<std::string> sections = SortedUpperCaseSections(ini);
    const std::vector<std::string> partners =
        NamesWithPrefix(sections, AsciiUpperCase(TransferSection::PartnerPrefix));
    const std::vector<std::string> ports =
        NamesWithPrefix(sections, AsciiUpperCase(TransferSection::PortPrefix));
    // Too many port or partner sections end the import through the catch below.
    if (partners.size() > static_cast<std::size_t>(MaxTransferPartners) ||
        ports.size() > static_cast<std::size_t>(MaxTransferPorts))
      throw ETransferError("The file holds more than " + std::to_string(MaxTransferPorts) +
                           " ports or pro rata partners. It is damaged or not a transfer file.");

    // The flag survives the clearing of a calculation; a file that does not say it holds
    // quantities per port holds none, whatever the calculation before held.
    FCalculation.Voyage.ProRataPerPort = false;
    ReadVoyageSection(reader, FCalculation.Voyage, FCalculation.TemplateSettings);
    // Each suffix is the rest of the upper-cased section name after the port prefix; the whole
    // list goes to every partner section.
    std::vector<std::string> portSuffixes;
    for (const std::string& section : ports)
      portSuffixes.push_back(section.substr(TransferSection::PortPrefix.size()));
    // Pro-rata items are added only for partner sections found, so a file without them leaves the
    // list empty.
    FCalculation.ProRata.Clear();
    for (const std::string& section : partners)
      ReadPartnerSection(reader, section, portSuffixes, FCalculation.ProRata.Add());
    FCalculation.Ports.Clear();
    const std::string lines = AsciiUpperCase(TransferSection::LineInfix);
    // Ports are added in sorted section-name order. Each port's info, statement-of-facts and tier
    // sections are gathered by the prefix, the port's suffix and the line infix; for suffix "002",
    // that is every name beginning with the upper-cased InfoPrefix, "002" and LineInfix.
    for (std::size_t i = 0; i < ports.size(); ++i) {
      const std::string& suffix = portSuffixes[i];
      TPortItem& port = FCalculation.Ports.Add();
      ReadPortSections(
          reader, ports[i],
          NamesWithPrefix(sections, AsciiUpperCase(TransferSection::InfoPrefix) + suffix + lines),
          NamesWithPrefix(sections, AsciiUpperCase(TransferSection::SoFPrefix) + suffix + lines),
          port);
      ReadTieredDemurrage(
          reader, ports[i],
          NamesWithPrefix(sections, AsciiUpperCase(TransferSection::TierPrefix) + suffix + lines),
          port);
    }
    // The program always has a current port.
    if (FCalculation.Ports.Count() == 0)
      FCalculation.Ports.Add();
    return true;
  } catch (const std::exception& error) {
    // Any exception, including a version or size rejection, resets the calculation and shows its
    // text.
    ResetCalculation();
    FEnvironment.Messages->ShowError(error.what());
    return false;
  }
}

bool TTransferFiles::ReadSoFTransfer(const std::string& fileName,
                                     TDataIdentificationRecord& identification, TPortItem& port) {
  return ReadSoF(TTransferSource{fileName, std::nullopt}, identification, port);
}

bool TTransferFiles::ReadSoFTransfer(const TTransferImage& image,
                                     TDataIdentificationRecord& identification, TPortItem& port) {
  return ReadSoF(TTransferSource{image.FileName, image.Bytes}, identification, port);
}

// Fills the caller's identification and port without touching the calculation. Returns false when
// the checksum is refused, when the port section is missing (without a message), or after showing
// an error.
bool TTransferFiles::ReadSoF(const TTransferSource& source,
                             TDataIdentificationRecord& identification, TPortItem& port) {
  std::string temporary;
  TTemporaryScope removal(temporary);
  try {
    bool scrambled = true;
    const std::string text = ReadTransferText(source, TTransferKind::SoF, temporary, scrambled);
    if (!AcceptChecksum(text, TTransferKind::SoF, scrambled))
      return false;
    const TTransferIni ini = TTransferIni::Parse(text);
    const TTransferReader reader(ini, *FEnvironment.Messages);
    identification = ReadIdentification(reader);
    CheckVersion(identification);

    TProgressScope progress(*FEnvironment.Dialogs, "Importing Statement of Facts");
    const std::string suffix(TransferSection::SoFFileSuffix);
    const std::string portSection = std::string(TransferSection::PortPrefix) + suffix;
    if (!ini.SectionExists(portSection))
      return false;
    const std::vector<std::string> sections = SortedUpperCaseSections(ini);
    const std::string lines = AsciiUpperCase(TransferSection::LineInfix);
    ReadPortSections(
        reader, portSection,
        NamesWithPrefix(sections, AsciiUpperCase(TransferSection::InfoPrefix) + suffix + lines),
        NamesWithPrefix(sections, AsciiUpperCase(TransferSection::SoFPrefix) + suffix + lines),
        port);
    return true;
  } catch (const std::exception& error) {
    FEnvironment.Messages->ShowError(error.what());
    return false;
  }
}

// Passes when the current vessel has no comparable name or the names match. Otherwise only Yes
// passes; No and Cancel both refuse.
bool TTransferFiles::VesselCheckPasses(const std::string& incomingVessel) {
  const std::string& current = FCalculation.Voyage.VesselName;
  const std::string currentName = ComparableVesselName(current);
  if (currentName.empty() || currentName == ComparableVesselName(incomingVessel))
    return true;
  return FEnvironment.Dialogs->AskYesNoCancel(
             "Warning: The vessel names appear to be different.\r\nCurrent file: " + current +
             "\r\nIncoming SoF: " + incomingVessel + "\r\nDo you want to continue?") ==
         TYesNoCancel::Yes;
}

// A lone empty port is dropped, so the incoming port does not sit beside a blank one.
void TTransferFiles::RemoveSingleEmptyPort() {
  if (FCalculation.Ports.Count() == 1 && FCalculation.Ports.IsEmptyRec(0))
    FCalculation.Ports.Delete(0);
}

// Returns the index at which the port was inserted.
int TTransferFiles::InsertPort(const TPortItem& incoming) {
  const int position = SoFInsertPosition(FCalculation, incoming);
  FCalculation.Ports.Insert(position).Assign(incoming);
  return position;
}

int TTransferFiles::ImportSoFTransfer(const std::string& fileName, TCurrentFileImport currentFile) {
  return ImportSoF(TTransferSource{fileName, std::nullopt}, currentFile);
}

int TTransferFiles::ImportSoFTransfer(const TTransferImage& image, TCurrentFileImport currentFile) {
  return ImportSoF(TTransferSource{image.FileName, image.Bytes}, currentFile);
}

// Returns the index of the inserted port, or -1 for any refusal or failure. A failed read has
// already shown its own message and leaves the calculation untouched.
int TTransferFiles::ImportSoF(const TTransferSource& source, TCurrentFileImport currentFile) {
  const std::string& fileName = source.FileName;
  TPortItem incoming(FCalculation);
  TDataIdentificationRecord identification;
  if (!ReadSoF(source, identification, incoming))
    return -1;
  try {
    TSoFImportConfirmation confirmation;
    confirmation.Caption = "Import Statement-of-Facts";
    confirmation.FileName = fileName;
    confirmation.VesselName = ShownOrUnknown(identification.VesselName);
    confirmation.PortName = ShownOrUnknown(incoming.PortData.PortName);
    confirmation.Company = ShownOrUnknown(identification.DataSource1);
    confirmation.UserName = identification.DataSource2;
    confirmation.Department = identification.DataSource3;
    confirmation.Location = identification.DataSource4;
    // A minute of the day from 0 to 1440 is shown; outside that range only the date and a trailing
    // space appear.
    const bool timeShown = identification.CreateTime >= 0 && identification.CreateTime <= 1440;
    // The environment's date format setting, when present, replaces the default date format for
    // this display.
    const TFormatContext shownFormat{FEnvironment.Format.Locale,
                                     FEnvironment.DateFormatSetting
                                         ? *FEnvironment.DateFormatSetting
                                         : FEnvironment.Format.DateFormat,
                                     FEnvironment.Format.Clock};
    confirmation.Created = ZQDateToStr(identification.CreateDate, false, shownFormat) + " " +
                           (timeShown ? ZQTimeToStr(identification.CreateTime) : "");
    confirmation.Question = "Do you want to import this statement of facts file?";
    // The current calculation is offered only when allowed, and the other and new calculations
    // only when commands exist; declining is always offered.
    if (currentFile == TCurrentFileImport::Allowed) {
      const std::string current =
          FEnvironment.Commands ? FEnvironment.Commands->CurrentDisplayName() : std::string();
      confirmation.Choices.emplace_back(TSoFImportChoice::CurrentCalculation,
                                        "Yes, into the current calculation file: " + current);
    }
    if (FEnvironment.Commands != nullptr) {
      confirmation.Choices.emplace_back(TSoFImportChoice::OtherCalculation,
                                        "Yes, into another existing calculation");
      confirmation.Choices.emplace_back(TSoFImportChoice::NewCalculation,
                                        "Yes, into a new calculation file");
    }
    confirmation.Choices.emplace_back(TSoFImportChoice::DoNotImport,
                                      "No, I do not want to import this statement now");
    // New calculation is preselected when commands exist; otherwise the first choice is, which is
    // the current calculation if allowed, or else declining.
    confirmation.Preselected = FEnvironment.Commands != nullptr
                                   ? TSoFImportChoice::NewCalculation
                                   : confirmation.Choices.front().first;

    switch (FEnvironment.Dialogs->ConfirmSoFImport(confirmation)) {
    case TSoFImportChoice::DoNotImport:
      return -1;
    case TSoFImportChoice::CurrentCalculation:
      // The vessel check runs before any change, and the vessel name is filled in only when it is
      // blank.
      if (!VesselCheckPasses(identification.VesselName))
        return -1;
      if (Trim(FCalculation.Voyage.VesselName).empty())
        FCalculation.Voyage.VesselName = identification.VesselName;
      RemoveSingleEmptyPort();
      return InsertPort(incoming);
    case TSoFImportChoice::OtherCalculation:
      // The other calculation is opened first, so the vessel check compares against the
      // calculation just opened.
      if (FEnvironment.Commands == nullptr || !FEnvironment.Commands->OpenOtherCalculation() ||
          !VesselCheckPasses(identification.VesselName))
        return -1;
      RemoveSingleEmptyPort();
      return InsertPort(incoming);
    case TSoFImportChoice::NewCalculation:
      if (FEnvironment.Commands == nullptr || !FEnvironment.Commands->NewCalculation() ||
          !VesselCheckPasses(identification.VesselName))
        return -1;
      // The new calculation takes the file's vessel and loses all its ports, so the incoming port
      // lands at position 0.
      FCalculation.Voyage.VesselName = identification.VesselName;
      FCalculation.Ports.Clear();
      return InsertPort(incoming);
    }
    // Reached only for a choice outside the enumerated ones.
    return -1;
  } catch (const std::exception& error) {
    // A failure after the read resets the calculation, even if it was opened or created during
    // this import.
    ResetCalculation();
    FEnvironment.Messages->ShowError(error.what());
    return -1;
  }
}

} // namespace laytime
