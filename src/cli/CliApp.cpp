/*
 * Implements the laytime-cli tool. RunCli sends sync arguments to their own command; otherwise
 * ParseArguments turns the words into a TOptions and checks which options belong to which command,
 * and Run hands the options to one Command function. Every command works on one TSession, which
 * holds the resolved settings, the calculation and its file and transfer layers, and answers the
 * file layer's messages and questions without a user. calc, report and timeline load the default
 * template, then the file, then validate and calculate quietly; report, mail and timeline draw
 * through a Qt GUI application made only for that step. RunGuarded turns each kind of exception
 * into a message on the error stream and an exit status.
 */
#include "cli/CliApp.h"

#include "app/session/CalculateQuietly.h"
#include "app/session/FilesByExtension.h"
#include "app/session/FindingText.h"
#include "app/session/ResultList.h"
#include "cli/CalculationJson.h"
#include "cli/CliSettings.h"
#include "cli/CliSync.h"
#include "cli/CommandHelp.h"
#include "cli/Json.h"
#include "cli/TextAccount.h"
#include "core/Locale.h"
#include "core/TextUtil.h"
#include "files/AtomicReplace.h"
#include "files/FileEnvironment.h"
#include "files/FileErrors.h"
#include "files/HostFiles.h"
#include "files/LegacyImport.h"
#include "files/TCalcFiles.h"
#include "files/TTransferFiles.h"
#include "files/TemporaryFiles.h"
#include "mail/MailCommands.h"
#include "mail/TDraftMailer.h"
#include "model/TCalculation.h"
#include "report/ResultReport.h"
#include "report/RtfWriter.h"
#include "report/TextRenderer.h"
#include "report/qt/DrawingFiles.h"
#include "report/qt/QtFontMetrics.h"
#include "report/qt/ReportOutput.h"
#include "report/timeline/PortTimeline.h"
#include "report/timeline/TimelineLayout.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

namespace laytime::cli {

// RunGuarded prints this after every usage error, and RunCli prints it for --help without a
// command; the commands and options it names must stay in step with ParseArguments.
std::string UsageText() {
  return "Usage: laytime-cli COMMAND [ARGUMENTS] [OPTIONS]\n"
         "\n"
         "Commands:\n"
         "  dump FILE                   print the calculation or template as JSON\n"
         "  make JSON -o FILE           write a .ZQL, .ZQT, .ZQA or .ZQS from JSON\n"
         "  calc FILE [--json]          validate and calculate; print the result\n"
         "  report FILE (--pdf|--rtf|--text) OUT [--partner N | --all]\n"
         "                              write the result report (OUT - is the standard output)\n"
         "  mail FILE (--result [--partner N] | --calculation | --sof N) -o DRAFT.eml\n"
         "                              write an email draft (.eml) with the result as PDF (and\n"
         "                              the calculation as .ZQA when EmailAttachCalculationFile\n"
         "                              is set), the calculation as .ZQA, or the statement of\n"
         "                              facts of port N (0, 1, ...) as .ZQS\n"
         "  timeline FILE [--port N] -o OUT.svg|OUT.png\n"
         "                              draw the time line of port N (0, 1, ...; 0 when not\n"
         "                              given) as SVG or PNG\n"
         "  result-list FOLDER [-o LIST]\n"
         "                              net results of every .ZQL file of the data folder\n"
         "  compare LIST [--folder DIR] compare the net results with a result list\n"
         "  sync FOLDER                 synchronise the data folder with the analytics portal\n"
         "                              (laytime-cli sync --help for its options)\n"
         "\n"
         "FILE is a .ZQL, .ZQT, .ZQA or .ZQS file or a version-6 file; the extension decides\n"
         "how it is read (.ZQT as a template, .ZQA and .ZQS as transfer files, any other as a\n"
         "calculation).\n"
         "\n"
         "Options of every command:\n"
         "  --set NAME=VALUE            a program setting by its stored value name (repeatable)\n"
         "  --defaults                  start from the built-in program settings\n"
         "  --template-dir DIR          the template folder (TemplatePath)\n"
         "  --default-template NAME     the default template (DefaultTemplateName)\n"
         "  --ini FILE                  the INI file of a version-6 file\n"
         "  --yes, --no                 the answer to every question of the file layer\n"
         "  --quiet                     no informational messages\n"
         "  --help                      this text; COMMAND --help the help of a command\n"
         "\n"
         "Exit status: 0 done, 1 a validation or calculation finding or differences found,\n"
         "2 a usage error, 3 a file that cannot be read or written (sync: see sync --help),\n"
         "4 an internal error.\n";
}

namespace {

/// The answer to the questions of the file layer.
enum class TAnswer { Unset, Yes, No };

// Chosen by --pdf, --rtf or --text. None means no format option was given, which the report
// command refuses.
enum class TReportFormat { None, Pdf, Rtf, Text };

/// What the mail command sends.
enum class TMailContent { None, Result, Calculation, SoF };

// Holds everything ParseArguments reads. Optional members stay empty when their option is absent,
// so a command can tell a given "--partner 0" from no option at all; command-specific members are
// checked against Command before any command runs.
struct TOptions {
  // The first word that is not an option; IsCommand must accept it.
  std::string Command;
  // The later non-option words; every command requires exactly one.
  std::vector<std::string> Positional;
  // The --set pairs in the order given, split at the first '=': the value may be empty or hold
  // further '=' signs.
  std::vector<std::pair<std::string, std::string>> Settings;
  bool Defaults = false;
  std::optional<std::string> TemplateDir;
  std::optional<std::string> DefaultTemplate;
  std::optional<std::string> Ini;
  TAnswer Answer = TAnswer::Unset;
  bool Quiet = false;
  bool Help = false;
  // Set by -o and also by the value after --pdf, --rtf or --text; whichever comes later wins.
  std::optional<std::string> Output;
  bool Json = false;
  TReportFormat Report = TReportFormat::None;
  // The partner index for report and for result mail; the commands read an absent value as 0.
  std::optional<int> Partner;
  bool All = false;
  std::optional<std::string> Folder;
  TMailContent Mail = TMailContent::None;
  // The port given after --sof; it stays empty for --result and --calculation.
  std::optional<int> SoFPort;
  // The port given to timeline; the command reads an absent value as 0.
  std::optional<int> Port;
};

// sync is not among these, because RunCli tries SyncCommandArguments before this parse.
bool IsCommand(const std::string& word) {
  return word == "dump" || word == "make" || word == "calc" || word == "report" ||
         word == "result-list" || word == "compare" || word == "mail" || word == "timeline";
}

// Makes one pass over the words in order, so options may come before or after the command and its
// argument. An option with a value takes the next word whatever it looks like: "-o --json" writes
// to a file named --json. Afterwards it refuses options that do not belong to the command and
// checks each command's required options. Every fault throws EUsageError, which RunGuarded turns
// into the usage exit status followed by the usage text.
TOptions ParseArguments(const std::vector<std::string>& arguments) {
  TOptions options;
  // Moves i onto the value it returns, so the loop's ++i goes on to the word after it. An option
  // that is the last word throws.
  auto value = [&](std::size_t& i, const std::string& option) -> std::string {
    if (i + 1 >= arguments.size())
      throw EUsageError("the option " + option + " needs a value");
    return arguments[++i];
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--help" || a == "-h") {
      options.Help = true;
    } else if (a == "--set") {
      const std::string setting = value(i, a);
      const std::size_t equals = setting.find('=');
      // "a=b=c" stores name "a" and value "b=c", and "a=" gives an empty value. "=x" and a text
      // without '=' are refused, because they have no name.
      if (equals == std::string::npos || equals == 0)
        throw EUsageError("--set expects NAME=VALUE, not \"" + setting + "\"");
      options.Settings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
    } else if (a == "--defaults") {
      options.Defaults = true;
    } else if (a == "--template-dir") {
      options.TemplateDir = value(i, a);
    } else if (a == "--default-template") {
      options.DefaultTemplate = value(i, a);
    } else if (a == "--ini") {
      options.Ini = value(i, a);
    } else if (a == "--yes" || a == "--no") {
      const TAnswer answer = a == "--yes" ? TAnswer::Yes : TAnswer::No;
      // Repeating the same answer is allowed; only mixing --yes and --no is an error.
      if (options.Answer != TAnswer::Unset && options.Answer != answer)
        throw EUsageError("--yes and --no exclude each other");
      options.Answer = answer;
    } else if (a == "--quiet") {
      options.Quiet = true;
    } else if (a == "-o") {
      options.Output = value(i, a);
    } else if (a == "--json") {
      options.Json = true;
    } else if (a == "--pdf" || a == "--rtf" || a == "--text") {
      if (options.Report != TReportFormat::None)
        throw EUsageError("only one of --pdf, --rtf and --text may be given");
      options.Report = a == "--pdf"   ? TReportFormat::Pdf
                       : a == "--rtf" ? TReportFormat::Rtf
                                      : TReportFormat::Text;
      // The format option takes the output path itself, so report needs no -o; a -o given later
      // replaces this path.
      options.Output = value(i, a);
    } else if (a == "--partner") {
      const std::string text = value(i, a);
      // The text must be one to six digits, so std::stoi stays within int (999999 at most). A
      // sign, a space or an empty text is refused, so the index is never negative.
      if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
          }))
        throw EUsageError("--partner expects a partner number 0, 1, ..., not \"" + text + "\"");
      options.Partner = std::stoi(text);
    } else if (a == "--all") {
      options.All = true;
    } else if (a == "--folder") {
      options.Folder = value(i, a);
    } else if (a == "--result" || a == "--calculation" || a == "--sof") {
      if (options.Mail != TMailContent::None)
        throw EUsageError("only one of --result, --calculation and --sof may be given");
      options.Mail = a == "--result"        ? TMailContent::Result
                     : a == "--calculation" ? TMailContent::Calculation
                                            : TMailContent::SoF;
      // Only --sof takes a value: the port, checked by the same six-digit rule.
      if (options.Mail == TMailContent::SoF) {
        const std::string text = value(i, a);
        if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char c) {
              return std::isdigit(static_cast<unsigned char>(c));
            }))
          throw EUsageError("--sof expects a port number 0, 1, ..., not \"" + text + "\"");
        options.SoFPort = std::stoi(text);
      }
    } else if (a == "--port") {
      const std::string text = value(i, a);
      // Uses the same six-digit rule as --partner, so the port is never negative.
      if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
          }))
        throw EUsageError("--port expects a port number 0, 1, ..., not \"" + text + "\"");
      options.Port = std::stoi(text);
    } else if (a.size() > 1 && a[0] == '-') {
      throw EUsageError("unknown option " + a);
    } else if (options.Command.empty()) {
      if (!IsCommand(a))
        throw EUsageError("unknown command \"" + a + "\"");
      options.Command = a;
    } else {
      options.Positional.push_back(a);
    }
  }
  // With --help the command checks are skipped, so "report --help" prints its help without needing
  // a format or an output.
  if (options.Help)
    return options;
  if (options.Command.empty())
    throw EUsageError("no command given");

  const std::string& c = options.Command;
  // Throws when the option was given to a command it does not belong to; the message names the
  // command.
  auto refuse = [&](bool given, const char* option) {
    if (given)
      throw EUsageError("the option " + std::string(option) + " does not belong to " + c);
  };
  refuse(options.Json && c != "calc", "--json");
  refuse(options.Report != TReportFormat::None && c != "report", "--pdf/--rtf/--text");
  // --partner belongs to report, and to mail only together with --result.
  refuse(options.Partner.has_value() && c != "report" &&
             !(c == "mail" && options.Mail == TMailContent::Result),
         "--partner");
  refuse(options.Mail != TMailContent::None && c != "mail", "--result/--calculation/--sof");
  refuse(options.All && c != "report", "--all");
  refuse(options.Folder.has_value() && c != "compare", "--folder");
  refuse(options.Port.has_value() && c != "timeline", "--port");
  refuse(options.Output.has_value() && c != "make" && c != "result-list" && c != "report" &&
             c != "mail" && c != "timeline",
         "-o");
  // Every command takes exactly one positional word; the message names what that word stands for.
  if (options.Positional.size() != 1)
    throw EUsageError(c + " expects exactly one " +
                      (c == "make"          ? "JSON file"
                       : c == "result-list" ? "folder"
                       : c == "compare"     ? "list"
                                            : "file"));
  if (c == "make" && !options.Output)
    throw EUsageError("make needs -o FILE");
  if (c == "mail") {
    if (options.Mail == TMailContent::None)
      throw EUsageError("mail needs --result, --calculation or --sof N");
    if (!options.Output)
      throw EUsageError("mail needs -o DRAFT.eml");
  }
  if (c == "timeline") {
    if (!options.Output)
      throw EUsageError("timeline needs -o OUT.svg or -o OUT.png");
    // DrawingFormatOf judges the output name. An output it does not accept is refused here, before
    // any file is read.
    if (!DrawingFormatOf(*options.Output))
      throw EUsageError("timeline writes .svg or .png files, not \"" + *options.Output + "\"");
  }
  if (c == "report") {
    if (options.Report == TReportFormat::None)
      throw EUsageError("report needs --pdf, --rtf or --text with the output file");
    // --all prints every partner and --partner prints one, so the two together are refused.
    if (options.Partner && options.All)
      throw EUsageError("--partner and --all exclude each other");
  }
  return options;
}

/// The file layer's messages: informative texts unless quiet, caught errors always, both on
/// the error stream.
class TCliMessages final : public IFileMessages {
public:
  TCliMessages(std::ostream& err, bool quiet) : FErr(err), FQuiet(quiet) {}
  void Inform(const std::string& text) override {
    if (!FQuiet)
      FErr << text << "\n";
  }
  /// Kept until the operation ends: an error that ended it becomes the tool's own error
  /// message (TakeLastError); errors the operation went on after are printed (Flush).
  void ShowError(const std::string& text) override { FErrors.push_back(text); }
  // Prints the gathered errors in the order they arrived and forgets them, so errors of one load
  // do not carry over into the next.
  void Flush() {
    for (const std::string& text : FErrors)
      FErr << text << "\n";
    FErrors.clear();
  }
  /// Prints the errors before the last and gives the last, or `fallback` when there was none.
  std::string TakeLastError(const std::string& fallback) {
    // With errors A and B gathered, B is returned and A printed. With none, the caller's fallback
    // (the exception's own text) becomes the message.
    if (FErrors.empty())
      return fallback;
    std::string last = FErrors.back();
    FErrors.pop_back();
    Flush();
    return last;
  }

private:
  // Errors gathered since the last Flush or TakeLastError.
  std::vector<std::string> FErrors;
  std::ostream& FErr;
  bool FQuiet;
};

// Keeps the file name without its folder and last extension, e.g. "/data/voyage.ZQL" gives
// "voyage"; the report and the mail use it as the document's name.
std::string DisplayNameOf(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

/// The answers to the questions of the file layer: --yes passes over what it may, --no and no
/// option keep every change or loss of data away. Progress is not shown.
class TCliDialogs final : public ITransferDialogs {
public:
  // Only --yes answers yes; --no and a missing answer option both mean no, so Unset and No behave
  // alike.
  explicit TCliDialogs(TAnswer answer) : FYes(answer == TAnswer::Yes) {}
  void ShowProgress(const std::string&) override {}
  void CloseProgress() override {}
  // With --yes the answers are Ignore, Yes and the preselected import choice; otherwise they are
  // Abort, No and no import. Cancel is never answered.
  TAbortIgnore AskAbortIgnore(const std::string&) override {
    return FYes ? TAbortIgnore::Ignore : TAbortIgnore::Abort;
  }
  bool AskYesNo(const std::string&) override { return FYes; }
  TYesNoCancel AskYesNoCancel(const std::string&) override {
    return FYes ? TYesNoCancel::Yes : TYesNoCancel::No;
  }
  TSoFImportChoice ConfirmSoFImport(const TSoFImportConfirmation& confirmation) override {
    return FYes ? confirmation.Preselected : TSoFImportChoice::DoNotImport;
  }

private:
  bool FYes;
};

/// The program settings of a run: the stored ones unless --defaults, then the options.
TProgramSettings ResolveSettings(const TOptions& options) {
  // The --set pairs go to RunSettings with the chosen base. --template-dir and --default-template
  // are assigned afterwards, so they win over a --set of the same setting.
  TProgramSettings settings = RunSettings(
      options.Defaults ? TSettingsBase::Defaults : TSettingsBase::Stored, options.Settings);
  if (options.TemplateDir)
    settings.TemplatePath = *options.TemplateDir;
  if (options.DefaultTemplate)
    settings.DefaultTemplateName = *options.DefaultTemplate;
  return settings;
}

/// The one calculation of a run with its settings and file layer.
class TSession {
public:
  // Members are built in declaration order, not in the order of this list: Settings, FMessages,
  // FDialogs, FTemporaryFiles, FLegacyImporter, then Calculation, Files and Transfer. Each may
  // therefore use those before it: LegacyEnvironment reads Settings and FMessages, and Transfer is
  // given Files. Reordering the declarations would break this.
  TSession(const TOptions& options, std::ostream& err)
      : Settings(ResolveSettings(options)), FMessages(err, options.Quiet), FDialogs(options.Answer),
        FLegacyImporter(LegacyEnvironment(options.Ini.value_or(""))), Calculation(Settings),
        Files(Calculation, FileEnvironment()),
        Transfer(Calculation, Files,
                 TTransferEnvironment(FMessages, FDialogs, FTemporaryFiles,
                                      TFormatContext{IsoLocale(), Settings.DateFormat})) {}
  TSession(const TSession&) = delete;
  TSession& operator=(const TSession&) = delete;
  // The session is a local of Run, so the temporary files are also removed when a command throws
  // and the stack unwinds.
  ~TSession() { FTemporaryFiles.RemoveAll(); }

  /// As the app starts: the default template's settings, when one is named.
  void LoadDefaultTemplate() {
    // Without a default template name nothing is loaded, but errors gathered so far are still
    // printed.
    if (!Settings.DefaultTemplateName.empty())
      Files.LoadDefaultTemplateSettings();
    FMessages.Flush();
  }

  /// Reads a file into the calculation as the app's open dialogs do, by its extension, but
  /// without the editing stamps of opening, so that what is read is what the file holds.
  TFileKind Load(const std::string& path) {
    TLoadedDocument loaded;
    try {
      // The extension decides how the file is read; e.g. a .ZQT path is read as a template.
      loaded = LoadFileByExtension({Calculation, Files, Transfer}, path);
    } catch (const ETransferNotImported& error) {
      // The transfer layer said why; that is the tool's message.
      throw EFileError(FMessages.TakeLastError(error.what()));
    }
    // As after opening in the app: a calculation made under another pro-rata method, rounding
    // or rate unit is calculated under the settings of this run, which the user should know.
    std::istringstream lines(loaded.SettingsWarnings);
    // The warnings text is split into lines, and each non-blank line is trimmed and given to
    // Inform, so --quiet silences these warnings.
    for (std::string line; std::getline(lines, line);)
      if (!Trim(line).empty())
        FMessages.Inform(std::string(Trim(line)));
    // Errors the loading went on after are printed before the command continues.
    FMessages.Flush();
    return loaded.Kind;
  }

  // Resolved once for the run and const; a command that needs settings to hand on makes its own
  // copy, as the mail command does.
  const TProgramSettings Settings;

private:
  /// The version-6 import; `iniFile` (--ini) is read instead of the INI file the header names.
  TLegacyImportEnvironment LegacyEnvironment(const std::string& iniFile) {
    TLegacyImportEnvironment environment(FMessages,
                                         TFormatContext{IsoLocale(), Settings.DateFormat});
    // The dialogs discard progress, so the import reports it without showing anything.
    environment.Progress = &FDialogs;
    environment.IniFile = iniFile;
    return environment;
  }

  // Called while Files is being built; FLegacyImporter exists by then, so the address stored here
  // stays valid for the session's life.
  TFileEnvironment FileEnvironment() {
    TFileEnvironment environment(FMessages, IsoLocale());
    environment.LegacyImporter = &FLegacyImporter;
    return environment;
  }

  TCliMessages FMessages;
  TCliDialogs FDialogs;
  TTemporaryFiles FTemporaryFiles;
  TLegacyImporter FLegacyImporter;

public:
  // The commands use these three directly; Files and Transfer were built over this Calculation.
  TCalculation Calculation;
  TCalcFiles Files;
  TTransferFiles Transfer;
};

/// The report draws with the fonts of Qt's GUI module, which needs an application object. A run
/// that writes a report makes one, unless the program has one already, and ends it when the
/// run ends; a headless tool uses the offscreen platform unless the caller chose one.
class TGuiApplicationScope {
public:
  // When an application already exists, nothing is made, and the destructor resets an empty
  // pointer.
  TGuiApplicationScope() {
    if (QCoreApplication::instance() != nullptr)
      return;
    // The offscreen platform is set only when QT_QPA_PLATFORM is unset or empty, so a platform the
    // caller chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    // Without a session runtime folder (as under cron or root) Qt falls back to one of its own
    // and warns on stderr; a private temporary folder keeps the tool's output to its own texts.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
      // If the folder cannot be created, the variable stays unset and Qt uses its own fallback.
      FRuntimeFolder.emplace();
      if (FRuntimeFolder->isValid())
        qputenv("XDG_RUNTIME_DIR", FRuntimeFolder->path().toLocal8Bit());
    }
    // Made last, after the environment variables it reads at start are in place.
    FApplication = std::make_unique<QGuiApplication>(FArgc, FArgv);
  }
  TGuiApplicationScope(const TGuiApplicationScope&) = delete;
  TGuiApplicationScope& operator=(const TGuiApplicationScope&) = delete;
  // The application ends first; after this body FRuntimeFolder is destroyed, and QTemporaryDir
  // removes its folder by default.
  ~TGuiApplicationScope() {
    FApplication.reset();
    if (FRuntimeFolder)
      qunsetenv("XDG_RUNTIME_DIR");
  }

private:
  // The application keeps references to its arguments for its whole life.
  int FArgc = 1;
  // Eleven letters and the terminating zero, in a writable member because QGuiApplication takes
  // its argv as char**.
  char FName[12] = "laytime-cli";
  // Ends with a null pointer, as the argv of main does.
  char* FArgv[2] = {FName, nullptr};
  // Holds a folder only when this scope set XDG_RUNTIME_DIR, so the destructor unsets only a value
  // it set itself.
  std::optional<QTemporaryDir> FRuntimeFolder;
  std::unique_ptr<QGuiApplication> FApplication;
};

/// The output name that stands for the standard output.
constexpr std::string_view StandardOutputName = "-";

/// An output that would overwrite the input, under whatever name or link, is refused before
/// anything is read or written.
void RefuseOutputOverInput(const std::string& input, const std::string& output) {
  // The error_code form returns false instead of throwing when a file is missing, so a new output
  // passes. "-" for the standard output normally names no file and passes too.
  std::error_code error;
  if (std::filesystem::equivalent(input, output, error))
    throw EUsageError("the output " + output + " is the input " + input + "; nothing was written");
}

// Reads make's JSON as raw bytes under the same size limit as calculation files; no text encoding
// is checked here, so ParseJson sees the bytes as they are.
std::string ReadTextFile(const std::string& path) {
  THostFile file = THostFile::Open(path, TFileAccess::ReadShared);
  const std::vector<std::uint8_t> bytes = file.ReadAll(MaxCalculationFileSize);
  return std::string(bytes.begin(), bytes.end());
}

/// The quiet validation and calculation every result shares. The validation accepts a long
/// port time, so that the calculation goes on; the tool still says which port's time looks
/// like a mistyped date.
TCalculationOutcome ValidateAndCalculate(TCalculation& calculation, std::ostream& err) {
  const TCalculationOutcome outcome = CalculateQuietly(calculation, TProRataCheck::Check);
  // Prints one warning line per port in LongPortTimes and returns the outcome unchanged, so these
  // warnings do not change the exit status.
  for (const int port : outcome.LongPortTimes)
    err << LongPortTimeWarning(calculation, port) << "\n";
  return outcome;
}

// A negative index means the finding has no port or line and becomes JSON null: -1 gives null, 2
// gives 2.
TJsonValue IndexOrNull(int index) {
  return index < 0 ? TJsonValue() : TJsonValue::Integer(index);
}

// Prints the document as it was read, without validating or calculating, so the JSON holds no
// results.
int CommandDump(const TOptions& options, TSession& session, std::ostream& out) {
  session.LoadDefaultTemplate();
  const TFileKind kind = session.Load(options.Positional[0]);
  out << WriteJson(CalculationToJson(session.Calculation, kind, TJsonResults::Omit));
  return static_cast<int>(TExitCode::Done);
}

// Loads neither a file nor the default template: the calculation is filled from the JSON alone.
// Syntax errors, form errors and a document kind refused by the save become usage errors that name
// the input, not file errors.
int CommandMake(const TOptions& options, TSession& session) {
  RefuseOutputOverInput(options.Positional[0], *options.Output);
  const std::string text = ReadTextFile(options.Positional[0]);
  TJsonValue document;
  try {
    document = ParseJson(text);
  } catch (const EJsonSyntaxError& error) {
    throw EUsageError(options.Positional[0] + ": " + error.what());
  }
  // CalculationFromJson overwrites this; the first value only gives the declaration something to
  // hold.
  TFileKind kind = TFileKind::Calculation;
  try {
    kind = CalculationFromJson(document, session.Calculation);
  } catch (const EJsonFormError& error) {
    throw EUsageError(options.Positional[0] + ": " + error.what());
  }
  try {
    SaveFileByExtension({session.Calculation, session.Files, session.Transfer}, kind,
                        *options.Output);
  } catch (const EDocumentKindError& error) {
    throw EUsageError(options.Positional[0] + ": " + error.what());
  }
  return static_cast<int>(TExitCode::Done);
}

// A finding gives the finding exit status in both forms: as JSON on the standard output or as text
// on the error stream.
int CommandCalc(const TOptions& options, TSession& session, std::ostream& out, std::ostream& err) {
  session.LoadDefaultTemplate();
  const TFileKind kind = session.Load(options.Positional[0]);
  const TCalculationOutcome outcome = ValidateAndCalculate(session.Calculation, err);
  if (!outcome.Finding.Valid()) {
    if (options.Json) {
      TJsonValue answer = TJsonValue::Object();
      answer.Set("valid", TJsonValue::Boolean(false));
      answer.Set("error", TJsonValue::String(outcome.Finding.Message));
      // port and line go through IndexOrNull, and field becomes the enumerator's name or null for
      // None, so a consumer can point at the same field the main window focuses.
      answer.Set("port", IndexOrNull(outcome.Finding.Port));
      answer.Set("line", IndexOrNull(outcome.Finding.Line));
      const std::string_view field = FindingFieldName(outcome.Finding.Field);
      answer.Set("field", field.empty() ? TJsonValue() : TJsonValue::String(std::string(field)));
      out << WriteJson(answer);
    } else {
      err << FindingText(outcome.Finding, session.Calculation) << "\n";
    }
    return static_cast<int>(TExitCode::Finding);
  }
  if (options.Json) {
    // The valid answer is the dump with results included, plus "valid" and the calculation's
    // notices.
    TJsonValue document = CalculationToJson(session.Calculation, kind, TJsonResults::Include);
    document.Set("valid", TJsonValue::Boolean(true));
    document.Set("notices", NoticesToJson(outcome.Result.Notices));
    out << WriteJson(document);
  } else {
    const TFormatContext context{IsoLocale(), session.Settings.DateFormat};
    out << TextAccount(session.Calculation, context, outcome.Result.Notices);
  }
  return static_cast<int>(TExitCode::Done);
}

// Runs its checks in order: output against input before anything is read, then a finding, then a
// partner index beyond the split. Only then is the GUI application made, so a run that fails these
// checks never starts Qt.
int CommandReport(const TOptions& options, TSession& session, std::ostream& out,
                  std::ostream& err) {
  const std::string& path = options.Positional[0];
  const std::string& target = *options.Output;
  RefuseOutputOverInput(path, target);
  session.LoadDefaultTemplate();
  session.Load(path);
  const TCalculationOutcome outcome = ValidateAndCalculate(session.Calculation, err);
  if (!outcome.Finding.Valid()) {
    err << FindingText(outcome.Finding, session.Calculation) << "\n";
    return static_cast<int>(TExitCode::Finding);
  }
  const int partner = options.Partner.value_or(0);
  // Partner 0 is accepted even when ProRata.Count() is 0; partner 2 with Count() 2 is refused.
  if (partner > 0 && partner >= session.Calculation.ProRata.Count())
    throw EUsageError("--partner " + std::to_string(partner) + ": the calculation has " +
                      std::to_string(session.Calculation.ProRata.Count()) + " partner(s)");
  // Must outlive every rendering and writing step below, so it is a local that lasts for the rest
  // of the function.
  const TGuiApplicationScope application;
  TQtResultReport output;
  output.Report.LoadHeaderFromTemplate(session.Calculation.TemplateSettings, nullptr);
  // With --all, ProRataIndex still gets 0, because --partner cannot be given together with it.
  output.Report.PrintAllProRata = options.All;
  output.Report.ProRataIndex = partner;
  const TFormatContext context{IsoLocale(), session.Settings.DateFormat};
  const TReportDocument document = output.Build(session.Calculation, context, DisplayNameOf(path));
  // Only the exact name "-" means the standard output; "./-" writes a file.
  const bool toStandardOutput = target == StandardOutputName;
  switch (options.Report) {
  case TReportFormat::Text:
    if (toStandardOutput)
      out << RenderReportText(document);
    else
      ReplaceFileAtomically(target, RenderReportText(document));
    break;
  case TReportFormat::Rtf:
    if (toStandardOutput)
      out << RenderReportRtf(document);
    else
      WriteReportRtf(document, QString::fromStdString(target));
    break;
  case TReportFormat::Pdf:
    if (toStandardOutput) {
      const QByteArray pdf = RenderReportPdf(document);
      // The PDF is binary, so it is written byte for byte with its size, not as a C string,
      // because it may hold zero bytes.
      out.write(pdf.constData(), pdf.size());
    } else {
      WriteReportPdf(document, QString::fromStdString(target));
    }
    break;
  // Cannot be reached: ParseArguments refuses report without a format.
  case TReportFormat::None:
    break;
  }
  return static_cast<int>(TExitCode::Done);
}

/// The steps of the mail commands as the tool takes them: the result validated and calculated
/// without questions, the share and the port from the options, messages on the error stream.
class TCliMailSteps final : public IMailSteps, public IMailMessages {
public:
  TCliMailSteps(const TOptions& options, TSession& session, std::ostream& err)
      : FOptions(options), FSession(session), FErr(err) {}

  // The tool edits no page, so there is nothing to leave.
  void ExitActivePage() override {}
  // A finding is printed on the error stream and false is returned, so no result is prepared for
  // the mail.
  bool PrepareResult() override {
    const TCalculationOutcome outcome = ValidateAndCalculate(FSession.Calculation, FErr);
    if (!outcome.Finding.Valid())
      FErr << FindingText(outcome.Finding, FSession.Calculation) << "\n";
    return outcome.Finding.Valid();
  }
  // Returns the --partner index, or 0 when none was given; it is never empty.
  std::optional<int> ChooseProRataShare() override { return FOptions.Partner.value_or(0); }
  // Empty unless --sof was given; CommandMail has already checked the port against the
  // calculation.
  std::optional<int> ChoosePort() override { return FOptions.SoFPort; }
  /// The same report as `report --pdf`.
  void ExportResultPdf(const std::string& path, int proRataIndex) override {
    const TGuiApplicationScope application;
    TQtResultReport output;
    output.Report.LoadHeaderFromTemplate(FSession.Calculation.TemplateSettings, nullptr);
    output.Report.ProRataIndex = proRataIndex;
    const TFormatContext context{IsoLocale(), FSession.Settings.DateFormat};
    output.ExportPDF(FSession.Calculation, context, DisplayNameOf(FOptions.Positional[0]),
                     QString::fromStdString(path));
  }
  void ShowError(const std::string& text) override { FErr << text << "\n"; }
  void ShowStatusError(const std::string& text) override { FErr << text << "\n"; }

private:
  const TOptions& FOptions;
  TSession& FSession;
  std::ostream& FErr;
};

/// The mail commands of the app, with the draft written to -o instead of opened. Attachments
/// are made in a folder of the run's own, removed at its end.
int CommandMail(const TOptions& options, TSession& session, std::ostream& err) {
  session.LoadDefaultTemplate();
  const std::string& path = options.Positional[0];
  session.Load(path);
  const int partner = options.Partner.value_or(0);
  // Checks the partner the same way report does; the --sof port must be below the port count, e.g.
  // --sof 3 with 3 ports is refused.
  if (partner > 0 && partner >= session.Calculation.ProRata.Count())
    throw EUsageError("--partner " + std::to_string(partner) + ": the calculation has " +
                      std::to_string(session.Calculation.ProRata.Count()) + " partner(s)");
  if (options.SoFPort && *options.SoFPort >= session.Calculation.Ports.Count())
    throw EUsageError("--sof " + std::to_string(*options.SoFPort) + ": the calculation has " +
                      std::to_string(session.Calculation.Ports.Count()) + " port(s)");

  // QTemporaryDir removes the folder and its contents when it goes out of scope, after the draft
  // is written.
  const QTemporaryDir attachmentFolder;
  if (!attachmentFolder.isValid())
    throw EFileError("No temporary folder for the attachments: " +
                     attachmentFolder.errorString().toStdString());
  // The attachment files are kept track of here and removed before the function returns, ahead of
  // the folder.
  TTemporaryFiles attachments;
  // A copy for the mail environment; the session's own settings stay const.
  TProgramSettings settings = session.Settings;
  TDraftFileMailer mailer(*options.Output);
  TCliMailSteps steps(options, session, err);
  // steps serves as both the mail steps and the message sink. The folder path ends in a slash so
  // that file names can be appended to it.
  TMailEnvironment environment{session.Calculation,
                               session.Transfer,
                               settings,
                               attachments,
                               mailer,
                               steps,
                               steps,
                               TFormatContext{IsoLocale(), settings.DateFormat},
                               attachmentFolder.path().toStdString() + "/",
                               DisplayNameOf(path),
                               0,
                               {}};
  // Stays Failed unless a sending function reports otherwise; None cannot occur after
  // ParseArguments.
  TMailOutcome outcome = TMailOutcome::Failed;
  switch (options.Mail) {
  case TMailContent::Result:
    outcome = SendResultByEmail(environment);
    break;
  case TMailContent::Calculation:
    outcome = ExportAndSendCalculation(environment);
    break;
  case TMailContent::SoF:
    outcome = ExportAndSendSoF(environment);
    break;
  case TMailContent::None:
    break;
  }
  // Removed whatever the outcome, before it is mapped to an exit status.
  attachments.RemoveAll();
  // Handed means success, no result or a cancel counts as a finding, and a failure falls through
  // to the file exit status.
  switch (outcome) {
  case TMailOutcome::Handed:
    return static_cast<int>(TExitCode::Done);
  case TMailOutcome::NoResult:
  case TMailOutcome::Cancelled:
    return static_cast<int>(TExitCode::Finding);
  case TMailOutcome::Failed:
    break;
  }
  return static_cast<int>(TExitCode::File);
}

/// The time line of one port as a picture for sending and for documents: 760 units wide with
/// its title, legend and the list of informative entries; a PNG at two pixels per unit.
int CommandTimeline(const TOptions& options, TSession& session, std::ostream& err) {
  session.LoadDefaultTemplate();
  session.Load(options.Positional[0]);
  // The port is checked before calculating, e.g. --port 2 with 2 ports is refused.
  const int port = options.Port.value_or(0);
  if (port >= session.Calculation.Ports.Count())
    throw EUsageError("--port " + std::to_string(port) + ": the calculation has " +
                      std::to_string(session.Calculation.Ports.Count()) + " port(s)");
  const TCalculationOutcome outcome = ValidateAndCalculate(session.Calculation, err);
  if (!outcome.Finding.Valid()) {
    err << FindingText(outcome.Finding, session.Calculation) << "\n";
    return static_cast<int>(TExitCode::Finding);
  }
  const TGuiApplicationScope application;
  const TFormatContext context{IsoLocale(), session.Settings.DateFormat};
  const TPortTimeline timeline = BuildPortTimeline(session.Calculation, port, context);
  // Measures text with Qt's fonts, which need the application made just above.
  const TQtFontMetrics metrics;
  const TTimelineLayout layout = LayoutTimeline(timeline, TTimelineLayoutOptions{}, metrics);
  // At this factor a drawing 760 units wide becomes a PNG 1520 pixels wide.
  constexpr double PngPixelsPerUnit = 2.0;
  // ParseArguments has already checked DrawingFormatOf for this output, so the dereference never
  // meets an empty value.
  WriteDrawingFile(layout.Drawing, *options.Output, *DrawingFormatOf(*options.Output),
                   PngPixelsPerUnit);
  return static_cast<int>(TExitCode::Done);
}

// The exit status is the finding one unless every file's net result was computed. The no-file text
// is printed even with --quiet.
int CommandResultList(const TOptions& options, const TNetResultSource& source, std::ostream& out) {
  const TResultListRun run = MakeResultList(options.Positional[0], options.Output, source);
  if (const std::string noFile = NoFileFoundText(run); !noFile.empty())
    out << noFile << "\n";
  if (!options.Quiet)
    out << FinishedListText(run) << "\n";
  return static_cast<int>(run.AllComputed ? TExitCode::Done : TExitCode::Finding);
}

/// Says what was compared; the closing message always when something is wrong.
int CommandCompare(const TOptions& options, const TNetResultSource& source, std::ostream& out) {
  TResultListComparison comparison;
  try {
    // A LIST that is not a result list is reported as a usage error.
    comparison = CompareResultLists(options.Positional[0], options.Folder, source);
  } catch (const ENotAResultList& error) {
    throw EUsageError(error.what());
  }
  if (!options.Quiet)
    out << CompareCaption() << "\n";
  // The counts are printed even with --quiet.
  out << ComparisonCountsText(comparison) << "\n";
  if (!options.Quiet || !comparison.Passed())
    out << ComparisonMessage(comparison) << "\n";
  return static_cast<int>(comparison.Passed() ? TExitCode::Done : TExitCode::Finding);
}

// One session serves every command. For result-list and compare, each file is loaded in turn into
// the session's single calculation through Load.
int Run(const TOptions& options, std::ostream& out, std::ostream& err) {
  TSession session(options, err);
  const std::string& c = options.Command;
  if (c == "dump")
    return CommandDump(options, session, out);
  if (c == "make")
    return CommandMake(options, session);
  if (c == "calc")
    return CommandCalc(options, session, out, err);
  if (c == "report")
    return CommandReport(options, session, out, err);
  if (c == "mail")
    return CommandMail(options, session, err);
  if (c == "timeline")
    return CommandTimeline(options, session, err);
  // A file that cannot be used gives its reason in the list, and the run goes on.
  const TNetResultSource source = [&](const std::string& path) {
    return NetResultOfFile(session.Calculation, path,
                           [&](const std::string& file) { session.Load(file); });
  };
  if (c == "result-list")
    return CommandResultList(options, source, out);
  // Any command left is compare, the only other one IsCommand accepts.
  return CommandCompare(options, source, out);
}

} // namespace

// Sync arguments skip ParseArguments entirely, because sync has options of its own; both paths
// share RunGuarded's handling of errors.
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  if (const auto syncArguments = SyncCommandArguments(arguments))
    return RunGuarded([&] { return RunSyncCommand(*syncArguments, out, err); }, err);
  return RunGuarded(
      [&] {
        const TOptions options = ParseArguments(arguments);
        if (options.Help) {
          // --help alone prints the usage text; with a command, it prints that command's help,
          // e.g. "report --help".
          out << (options.Command.empty() ? UsageText() : CommandHelpText(options.Command));
          return static_cast<int>(TExitCode::Done);
        }
        return Run(options, out, err);
      },
      err);
}

// The handlers are tried in order, so each more specific error kind must stay above ELaytimeError
// and std::exception if it derives from them.
int RunGuarded(const std::function<int()>& command, std::ostream& err) {
  try {
    return command();
  } catch (const EUsageError& error) {
    // Only usage errors repeat the whole usage text, after a blank line.
    err << "laytime-cli: " << error.what() << "\n\n" << UsageText();
    return static_cast<int>(TExitCode::Usage);
  } catch (const EFileError& error) {
    err << error.what() << "\n";
    return static_cast<int>(TExitCode::File);
  } catch (const EReportOutputError& error) {
    err << error.what() << "\n";
    return static_cast<int>(TExitCode::File);
  } catch (const ELaytimeError& error) {
    // Any other laytime error counts as a finding, not as an internal error.
    err << error.what() << "\n";
    return static_cast<int>(TExitCode::Finding);
  } catch (const std::exception& error) {
    err << "laytime-cli: internal error: " << error.what() << "\n";
    return static_cast<int>(TExitCode::Internal);
  }
}

} // namespace laytime::cli
