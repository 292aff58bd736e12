/*
 * Implements the configuration dialog, which edits the calculation's template settings and the
 * program settings on tabbed pages. LoadFromSettings must be called before the dialog is shown. It
 * fills every control and keeps a copy of the template settings for later comparison. Accepting
 * the dialog goes through done. That method stores pending edits, validates the input and asks
 * whether changed despatch and SHEX switches apply to the current voyage. TakeOver then writes the
 * controls back into the session and sets the template and calculation change flags. The SHEX
 * preset grid works through a preset model built over the template's preset list.
 */
#include "app/config/TFormConfig.h"

#include "ui_TFormConfig.h"

#include "app/config/CalculationSwitches.h"
#include "app/config/ConnectionTest.h"
#include "app/config/ReportHeader.h"
#include "app/config/SyncTokenSetting.h"
#include "app/config/TShexPresetModel.h"
#include "app/config/TemplateSettingsCompare.h"
#include "app/session/TAppSession.h"
#include "app/widgets/TFieldFormat.h"
#include "core/DateText.h"
#include "core/EnumNames.h"
#include "report/BuiltinLogo.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace laytime {

namespace {

constexpr const char* FolderMessage = "Selected folder does not exist or is invalid, please check";
constexpr const char* FileMessage = "Selected file does not exist, please check";
constexpr const char* BeginTextMessage =
    "Descriptive text for \"begin of actual time counting\" should not be left blank.";
constexpr const char* EndTextMessage =
    "Descriptive text for \"end of actual time counting\" should not be left blank.";
// AskSwitch appends this after the disabled or enabled text, so it starts with a space.
constexpr const char* ApplyQuestion = " Apply this setting to current voyage?";
// This is appended after the clearing text of the second confirmation and starts on a new line.
constexpr const char* ModifyQuestion =
    "\nAre you sure that you want to modify the current calculation?";

/// The counting conditions whose standard remarks the dialog edits.
constexpr std::array<TFactCode, 14> RemarkConditions = {
    TFactCode::full_tfact,          TFactCode::rain_tfact,         TFactCode::ntc_tfact,
    TFactCode::sntc_tfact,          TFactCode::htc_tfact,          TFactCode::part_tfact,
    TFactCode::alwpart_tfact,       TFactCode::excl_tfact,         TFactCode::wait_tfact,
    TFactCode::shinc_tfact,         TFactCode::shpart_tfact,       TFactCode::CQDNormal_tfact,
    TFactCode::FullDetention_tfact, TFactCode::PartDetention_Tfact};

/// Title font style bits.
constexpr std::uint8_t StyleBold = 1;
// The bits combine by OR in TakeOverTemplate: bold plus underline is stored as 1|4 = 5.
constexpr std::uint8_t StyleItalic = 2;
constexpr std::uint8_t StyleUnderline = 4;
constexpr std::uint8_t StyleStrikeOut = 8;
/// Title positions as the template keeps them.
constexpr std::uint8_t TitleCentred = 0;
// LoadPrintTitle also reads the value 1 as left, but saving writes only 0 or 2.
constexpr std::uint8_t TitleLeft = 2;

// QString::fromStdString reads the bytes as UTF-8, and S converts back the same way.
QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

std::string S(const QString& text) {
  return text.toStdString();
}

// Order and empty strings are kept.
QStringList ToQStringList(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines)
    list.append(Q(line));
  return list;
}

/// The lines of a memo: blank lines after the first are dropped; an empty memo has none.
std::vector<std::string> MemoLines(const QString& text) {
  std::vector<std::string> lines;
  if (text.isEmpty())
    return lines;
  const QStringList all = text.split(QLatin1Char('\n'));
  // Example: "a\n\nb\n" splits into "a", "", "b", "" and yields "a", "b". Kept lines are not
  // trimmed, and a blank first line stays.
  for (int i = 0; i < all.size(); ++i) {
    if (i == 0 || !all[i].trimmed().isEmpty())
      lines.push_back(S(all[i]));
  }
  return lines;
}

QString JoinLines(const std::vector<std::string>& lines) {
  // An empty vector gives an empty string, which MemoLines turns back into no lines.
  return ToQStringList(lines).join(QLatin1Char('\n'));
}

/// The items of a counting-text list as kept: non-blank, trimmed, in their order.
std::vector<std::string> CountingTexts(const QStringList& items) {
  std::vector<std::string> texts;
  // Example: " A ", "", "B" becomes "A", "B".
  for (const QString& item : items) {
    if (!item.trimmed().isEmpty())
      texts.push_back(S(item.trimmed()));
  }
  return texts;
}

bool FolderExists(const QLineEdit& field) {
  const std::string folder = S(field.text().trimmed());
  std::error_code error;
  // An empty field fails without touching the file system. The error_code overload turns file
  // system errors into false instead of an exception.
  return !folder.empty() && std::filesystem::is_directory(folder, error);
}

std::string RangeMessage(int minimum, int maximum) {
  // Example: (2, 90) gives "Value not in valid range of 2..90".
  return "Value not in valid range of " + std::to_string(minimum) + ".." + std::to_string(maximum);
}

std::string TrimmedText(const QLineEdit& field) {
  return S(field.text().trimmed());
}

} // namespace

TFormConfig::TFormConfig(TAppSession& session, IFieldDialogs& fieldDialogs, const IClock& clock,
                         QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TFormConfig>()), FSession(session),
      FFieldDialogs(fieldDialogs), FClock(clock),
      FShexModel(std::make_unique<TShexPresetModel>(
          session.Calculation.TemplateSettings.ShexPresets, session.Format())) {
  // Only the fixed contents are set up here. The fields stay empty until LoadFromSettings fills
  // them.
  FUi->setupUi(this);
  FUi->grdShex->SetPresetModel(FShexModel.get());
  for (TFactCode code : RemarkConditions) {
    auto* item = new QListWidgetItem(QString::fromUtf8(FactCodeName(code)), FUi->lstConditions);
    // The condition's numeric code is stored on the item. ConditionChanged uses it directly as the
    // index into FRemarkLists.
    item->setData(Qt::UserRole, static_cast<int>(code));
  }
  for (std::string_view caption : DateFormatCaptions)
    FUi->cbxDateFormat->addItem(QString::fromUtf8(caption));
  // The four rounding methods 0..3 match the clamp in LoadCalculation and the index stored by
  // TakeOverProgram.
  for (int method = 0; method <= 3; ++method)
    FUi->cbxRounding->addItem(QString::fromUtf8(ProRataRoundingMethodName(method)));
  for (auto* combo : {FUi->cbxBeginTexts, FUi->cbxEndTexts}) {
    combo->SetAllowEditList(true);
    // A newly typed counting text goes to the top of the list. done commits it before the items
    // are read.
    combo->SetAutoInsertNew(TZQcbxInsertMode::zqimTopOfList);
    combo->SetFieldDialogs(&fieldDialogs);
  }
  // A default-constructed settings object supplies the built-in captions shown beside the caption
  // fields.
  const TTemplateSettings builtIn;
  FUi->lblCPFormLabelDefault->setText(Q(builtIn.CPFormCaption));
  FUi->lblVoyInfo1LabelDefault->setText(Q(builtIn.VoyInfo1Caption));
  FUi->lblVoyInfo2LabelDefault->setText(Q(builtIn.VoyInfo2Caption));
  FUi->lblVoyInfo3LabelDefault->setText(Q(builtIn.VoyInfo3Caption));
  ConnectControls();
}

TFormConfig::~TFormConfig() = default;

void TFormConfig::ConnectControls() {
  connect(FUi->btnLogoSelect, &QPushButton::clicked, this, &TFormConfig::SelectLogo);
  connect(FUi->btnLogoReset, &QPushButton::clicked, this, &TFormConfig::ResetLogo);
  connect(FUi->btnLogoPreview, &QPushButton::clicked, this, &TFormConfig::PreviewLogo);
  connect(FUi->cbxTitleFont, &QFontComboBox::textActivated, this,
          [this](const QString& family) { FTitleFontName = S(family); });
  connect(FUi->btnEditBeginTexts, &QPushButton::clicked, FUi->cbxBeginTexts,
          &TZQComboBox::EditList);
  connect(FUi->btnEditEndTexts, &QPushButton::clicked, FUi->cbxEndTexts, &TZQComboBox::EditList);
  connect(FUi->lstConditions, &QListWidget::currentRowChanged, this,
          &TFormConfig::ConditionChanged);
  connect(FUi->btnShexInsert, &QPushButton::clicked, this, &TFormConfig::InsertPreset);
  connect(FUi->btnShexDelete, &QPushButton::clicked, this, &TFormConfig::DeletePreset);
  connect(FUi->btnShexUp, &QPushButton::clicked, this, [this] { MovePreset(-1); });
  connect(FUi->btnShexDown, &QPushButton::clicked, this, [this] { MovePreset(1); });
  connect(FUi->btnBrowseDataPath, &QPushButton::clicked, this,
          [this] { BrowseFolder(*FUi->edtDataPath, "Select Data Path"); });
  connect(FUi->btnBrowseTemplatePath, &QPushButton::clicked, this,
          [this] { BrowseFolder(*FUi->edtTemplatePath, "Select Template Path"); });
  connect(FUi->btnBrowseImportPath, &QPushButton::clicked, this,
          [this] { BrowseFolder(*FUi->edtImportPath, "Select Import Path"); });
  connect(FUi->btnBrowseExportPath, &QPushButton::clicked, this,
          [this] { BrowseFolder(*FUi->edtExportPath, "Select Export Path"); });
  connect(FUi->btnBrowseDefaultTemplate, &QPushButton::clicked, this,
          &TFormConfig::BrowseDefaultTemplate);
  connect(FUi->btnTestConnection, &QPushButton::clicked, this, &TFormConfig::TestConnection);
  // textEdited is not raised by setText in LoadFolders. So TakeOverProgram stores the token only
  // after the user typed into the field.
  connect(FUi->edtSyncToken, &QLineEdit::textEdited, this, [this] { FTokenEdited = true; });
  // The samples follow the selected format before OK is pressed.
  connect(FUi->cbxDateFormat, &QComboBox::currentIndexChanged, this, &TFormConfig::ShowDateSamples);
  // Changing the scale redraws the logo at once.
  connect(FUi->spnLogoScale, &QSpinBox::valueChanged, this, &TFormConfig::ShowLogo);
  // accept leads to the overridden done, which can keep the dialog open when checks fail.
  connect(FUi->btnBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(FUi->btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TFormConfig::LoadFromSettings() {
  const TTemplateSettings& settings = FSession.Calculation.TemplateSettings;
  // This snapshot is what TakeOver compares against to decide whether template data changed.
  FInitialTemplate = settings;
  FTemplateChanged = false;
  FCalculationChanged = false;
  // The flags are reset so that a repeated load does not carry over an earlier result.
  FTokenEdited = false;
  ApplyFormatContext(*this, FSession.Format());
  FShexModel->Reload();
  LoadIdentification();
  LoadPrintTitle();
  LoadRemarks();
  LoadCalculation();
  LoadFolders();
  LoadAppearance();
  FUi->edtDefaultTemplate->setText(Q(FSession.Settings.DefaultTemplateName));
  FUi->edtPortTimeLimit->SetValue(settings.PortTimeLimitDays);
}

void TFormConfig::LoadIdentification() {
  const TIdentification& id = FSession.Settings.Identification;
  FUi->edtCompany->setText(Q(id.CompanyName));
  FUi->edtUserName->setText(Q(id.UserName));
  FUi->edtDepartment->setText(Q(id.Department));
  FUi->edtLocation->setText(Q(id.Location));
  FUi->edtAddress1->setText(Q(id.Address1));
  FUi->edtAddress2->setText(Q(id.Address2));
  FUi->edtCity->setText(Q(id.City));
  FUi->edtState->setText(Q(id.State));
  FUi->edtZip->setText(Q(id.Zip));
  FUi->edtCountry->setText(Q(id.Country));
  FUi->edtPhone->setText(Q(id.Phone));
  FUi->edtFax->setText(Q(id.Fax));
  FUi->edtEmail->setText(Q(id.Email));
}

void TFormConfig::LoadPrintTitle() {
  const TTemplateSettings& settings = FSession.Calculation.TemplateSettings;
  FUi->edtTitle->setText(Q(settings.ReportTitle));
  FTitleFontName = settings.ReportTitleFontName;
  {
    // Showing the font must not choose it: a font missing on this machine keeps its name.
    const QSignalBlocker blocker(FUi->cbxTitleFont);
    // The blocker keeps textActivated from firing, so FTitleFontName keeps the template's name
    // even if the combo maps it to another installed font.
    FUi->cbxTitleFont->setCurrentFont(QFont(Q(FTitleFontName)));
    FUi->cbxTitleFont->setEditText(Q(FTitleFontName));
  }
  // Sizes below 2, such as 0 from an unset value, show as 10.
  FUi->spnTitleSize->setValue(settings.ReportTitleFontSize < 2 ? 10 : settings.ReportTitleFontSize);
  const std::uint8_t style = settings.ReportTitleFontStyle;
  FUi->chkTitleBold->setChecked((style & StyleBold) != 0);
  FUi->chkTitleItalic->setChecked((style & StyleItalic) != 0);
  FUi->chkTitleUnderline->setChecked((style & StyleUnderline) != 0);
  FUi->chkTitleStrikeOut->setChecked((style & StyleStrikeOut) != 0);
  // The values 1 and 2 mean left. Every other value shows as centred.
  const bool left = settings.ReportTitlePosition == 1 || settings.ReportTitlePosition == TitleLeft;
  FUi->rbTitleLeft->setChecked(left);
  FUi->rbTitleCentre->setChecked(!left);
  // A stored scale of 0 or less shows as 1.
  FUi->spnLogoScale->setValue(std::max(settings.LogoScale, 1));
  FLogoFileName = settings.LogoFileName;
  // The template load has checked the picture; one that cannot be read now shows as the
  // built-in logo and keeps its name until the user chooses another.
  FLogo = FLogoFileName.empty() ? QImage() : QImage(Q(FLogoFileName));
  ShowLogo();
}

void TFormConfig::ShowLogo() {
  // A null image means no logo or an unreadable file, so the built-in logo is shown.
  const QImage shown = FLogo.isNull() ? ToQImage(*BuiltinLogo()) : FLogo;
  const QSize box = FUi->lblLogoPicture->minimumSize();
  QPixmap pixmap = QPixmap::fromImage(shown);
  const int scale = std::max(FUi->spnLogoScale->value(), 1);
  // The picture is first shrunk by the scale: 400x200 at scale 2 becomes 200x100. The max keeps at
  // least one pixel, so 3 pixels at scale 4 gives 1 rather than 0.
  pixmap = pixmap.scaled(std::max(shown.width() / scale, 1), std::max(shown.height() / scale, 1),
                         Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // Only a picture still larger than the label's minimum box is fitted into it. Smaller pictures
  // are not enlarged.
  if (pixmap.width() > box.width() || pixmap.height() > box.height())
    pixmap = pixmap.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  FUi->lblLogoPicture->setPixmap(pixmap);
  FUi->lblLogoFile->setText(FLogoFileName.empty() ? tr("Built-in logo") : Q(FLogoFileName));
}

void TFormConfig::LoadRemarks() {
  const TTemplateSettings& settings = FSession.Calculation.TemplateSettings;
  FUi->memDescriptions->setPlainText(JoinLines(settings.InfoEntryTexts));
  FUi->cbxBeginTexts->SetItems(ToQStringList(settings.LaytimeCommencesTexts));
  // Index -1 leaves the combo blank when the list is empty, which CheckInput then refuses.
  FUi->cbxBeginTexts->setCurrentIndex(settings.LaytimeCommencesTexts.empty() ? -1 : 0);
  FUi->cbxEndTexts->SetItems(ToQStringList(settings.LaytimeCompletedTexts));
  FUi->cbxEndTexts->setCurrentIndex(settings.LaytimeCompletedTexts.empty() ? -1 : 0);
  FRemarkLists = settings.RemarkLists;
  // Clearing the current condition first keeps StoreConditionRemarks from writing the old memo
  // into the freshly loaded lists.
  FCurrentCondition = -1;
  FUi->lstConditions->setCurrentRow(-1);
  // Going through row -1 makes currentRowChanged fire even when row 0 was already current from an
  // earlier load. That way the memo always shows the first condition's remarks.
  FUi->lstConditions->setCurrentRow(0);
  FUi->edtShexText->setText(Q(settings.ShexText));
  FUi->edtTimeSavedText->setText(Q(settings.TimeSavedText));
  FUi->edtOpCompletedText->setText(Q(settings.OpCompletedText));
  FUi->chkReplaceRemarks->setChecked(settings.ReplaceRemarks);
  FUi->chkSkipIrrelevant->setChecked(settings.SkipIrrelevantEntries);
  FUi->chkVesOnDemurrage->setChecked(settings.PrintVesselOnDemurrage);
  FUi->edtVesOnDemurrageText->setText(Q(settings.VesOnDemurrageText));
}

void TFormConfig::ConditionChanged() {
  // The memo still holds the previous condition's text, so it must be stored before it is
  // replaced.
  StoreConditionRemarks();
  QListWidgetItem* item = FUi->lstConditions->currentItem();
  FCurrentCondition = item ? item->data(Qt::UserRole).toInt() : -1;
  FUi->memRemarks->setPlainText(
      FCurrentCondition < 0 ? QString()
                            : JoinLines(FRemarkLists[static_cast<std::size_t>(FCurrentCondition)]));
}

void TFormConfig::StoreConditionRemarks() {
  // -1 means no condition is shown, so there is no memo to store.
  if (FCurrentCondition < 0)
    return;
  FRemarkLists[static_cast<std::size_t>(FCurrentCondition)] =
      MemoLines(FUi->memRemarks->toPlainText());
}

void TFormConfig::LoadCalculation() {
  const TTemplateSettings& settings = FSession.Calculation.TemplateSettings;
  const TPortMode mode = settings.DefaultPortMode;
  // Each of the four reversible modes checks Reversible. Only AllAverage checks Averaged, and
  // every other mode falls to Non-reversible.
  const bool reversible =
      mode == TPortMode::LoadingReversible || mode == TPortMode::DischargingReversible ||
      mode == TPortMode::LoadDischReversible || mode == TPortMode::AllReversible;
  FUi->rbReversible->setChecked(reversible);
  FUi->rbAveraged->setChecked(mode == TPortMode::AllAverage);
  FUi->rbNonReversible->setChecked(!reversible && mode != TPortMode::AllAverage);
  FUi->chkRevAll->setChecked(mode == TPortMode::AllReversible);
  // LoadDischReversible checks both the loading and the discharging box.
  FUi->chkRevLoading->setChecked(mode == TPortMode::LoadingReversible ||
                                 mode == TPortMode::LoadDischReversible);
  FUi->chkRevDischarging->setChecked(mode == TPortMode::DischargingReversible ||
                                     mode == TPortMode::LoadDischReversible);

  const TProgramSettings& program = FSession.Settings;
  // Only the value 1 selects detention. Every other value shows quick despatch.
  FUi->rbDetention->setChecked(program.DetentionTerminology == 1);
  FUi->rbQuickDespatch->setChecked(program.DetentionTerminology != 1);
  FUi->rbAlwaysOnDemurrage->setChecked(settings.DefaultAlwaysOnDemurrage);
  FUi->rbNotAlwaysOnDemurrage->setChecked(!settings.DefaultAlwaysOnDemurrage);
  FUi->rbDespatchDisabled->setChecked(settings.DefaultDespatchDisabled);
  FUi->rbDespatchEnabled->setChecked(!settings.DefaultDespatchDisabled);
  // Radio buttons of one panel can only all be unchecked by turning exclusivity off.
  for (QRadioButton* basis : {FUi->rbWorkingTimeSaved, FUi->rbAllTimeSaved}) {
    basis->setAutoExclusive(false);
    basis->setChecked(false);
    basis->setAutoExclusive(true);
  }
  // A despatch mode other than these two leaves both buttons unchecked. TakeOverTemplate then
  // keeps the stored mode.
  FUi->rbWorkingTimeSaved->setChecked(settings.DefaultDespatchMode == TCalcDespatch::calcWorktime);
  FUi->rbAllTimeSaved->setChecked(settings.DefaultDespatchMode == TCalcDespatch::calcSavedtime);
  FUi->rbShexDisabled->setChecked(settings.DefaultShexDisabled);
  FUi->rbShexEnabled->setChecked(!settings.DefaultShexDisabled);
  const bool onTime = program.ProRataCalculation == TProRataCalcMethod::prcOnTimeForTankers;
  FUi->rbProRataTime->setChecked(onTime);
  FUi->rbProRataQuantity->setChecked(!onTime);
  // An out-of-range rounding method shows as the nearest of the four items.
  FUi->cbxRounding->setCurrentIndex(std::clamp<int>(program.ProRataRoundingMethod, 0, 3));
}

void TFormConfig::LoadFolders() {
  const TProgramSettings& program = FSession.Settings;
  FUi->edtDataPath->setText(Q(program.DataPath));
  FUi->edtTemplatePath->setText(Q(program.TemplatePath));
  FUi->edtImportPath->setText(Q(program.ImportPath));
  FUi->edtExportPath->setText(Q(program.ExportPath));
  FUi->chkSyncToAnalytics->setChecked(program.SyncToAnalytics);
  // The field shows the token through ShownSyncToken. Only a user edit makes TakeOverProgram store
  // what the field holds.
  FUi->edtSyncToken->setText(Q(ShownSyncToken(program)));
  FUi->chkSyncOnSave->setChecked(program.SyncOnSave);
}

void TFormConfig::LoadAppearance() {
  const TTemplateSettings& settings = FSession.Calculation.TemplateSettings;
  const TProgramSettings& program = FSession.Settings;
  FUi->edtCPFormLabel->setText(Q(settings.CPFormCaption));
  FUi->edtVoyInfo1Label->setText(Q(settings.VoyInfo1Caption));
  FUi->edtVoyInfo2Label->setText(Q(settings.VoyInfo2Caption));
  FUi->edtVoyInfo3Label->setText(Q(settings.VoyInfo3Caption));
  // The stored format index is kept within 0..3 for the combo.
  FUi->cbxDateFormat->setCurrentIndex(std::clamp(program.DateFormat, 0, 3));
  // This is called directly because setCurrentIndex does not signal when the index is unchanged.
  ShowDateSamples();
  FUi->edtNumDecimals->SetValue(program.NumDecimals);
  FUi->edtPctDecimals->SetValue(program.PctDecimals);
  FUi->edtDayDecimals->SetValue(program.DayDecimals);
  FUi->chkShowDecimalDayResult->setChecked(program.ShowDecimalDayResult);
  FUi->rbRatePerHour->setChecked(program.DemurrageRateUnit == TDemurrateRateUnit::druPerHour);
  FUi->rbRatePerDay->setChecked(program.DemurrageRateUnit != TDemurrateRateUnit::druPerHour);
  FUi->chkPrintMultiplePortSummary->setChecked(program.PrintMultiplePortSummary);
  FUi->chkPrintSHINC->setChecked(program.PrintSHINC);
  FUi->chkPrintPortTimeline->setChecked(program.PrintPortTimeline);
}

void TFormConfig::ShowDateSamples() {
  // The context uses the index selected in the combo, not the stored setting, so the samples
  // preview the choice.
  const TFormatContext context{FSession.Locale(), FUi->cbxDateFormat->currentIndex(), FClock};
  // The display sample and the edit sample show the same day, formatted with the flag false and
  // true.
  const TDayNumber today = FClock.Today();
  FUi->lblDateDisplaySample->setText(Q(ZQDateToStr(today, false, context)));
  FUi->lblDateEditSample->setText(Q(ZQDateToStr(today, true, context)));
}

void TFormConfig::SelectLogo() {
  QStringList masks;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    masks.append(QStringLiteral("*.") + QString::fromLatin1(format));
  TFileDialogRequest request;
  request.Title = "Select logo picture";
  request.Filter = "Pictures|" + S(masks.join(QLatin1Char(';')));
  // The browse starts in the template folder when there is no logo, otherwise in the current
  // logo's folder.
  request.StartFolder = FLogoFileName.empty()
                            ? FSession.Settings.TemplatePath
                            : std::filesystem::path(FLogoFileName).parent_path().string();
  const std::optional<std::string> chosen = FSession.Dialogs().OpenFileName(request);
  if (!chosen)
    return;
  QImageReader reader(Q(*chosen));
  const QImage picture = reader.read();
  // An unreadable choice is reported, and the previous logo and name stay.
  if (picture.isNull()) {
    FSession.Dialogs().ShowError("The picture " + *chosen +
                                 " cannot be read: " + S(reader.errorString()));
    return;
  }
  FLogo = picture;
  FLogoFileName = *chosen;
  ShowLogo();
}

void TFormConfig::ResetLogo() {
  FLogo = QImage();
  // An empty name stands for the built-in logo, and TakeOverTemplate stores it as such.
  FLogoFileName.clear();
  ShowLogo();
}

void TFormConfig::PreviewLogo() {
  // The logo as the report prints it: its size divided by the scale-down factor.
  const QImage shown = FLogo.isNull() ? ToQImage(*BuiltinLogo()) : FLogo;
  const int scale = std::max(FUi->spnLogoScale->value(), 1);
  // The preview is modeless and deletes itself on close. Unlike ShowLogo, it is not fitted into
  // the label's box.
  auto* preview = new QDialog(this);
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->setWindowTitle(tr("Logo preview"));
  auto* picture = new QLabel(preview);
  picture->setPixmap(QPixmap::fromImage(shown).scaled(
      std::max(shown.width() / scale, 1), std::max(shown.height() / scale, 1), Qt::KeepAspectRatio,
      Qt::SmoothTransformation));
  auto* layout = new QVBoxLayout(preview);
  layout->addWidget(picture);
  preview->show();
}

void TFormConfig::BrowseFolder(QLineEdit& field, const char* title) {
  const std::optional<std::string> folder =
      FSession.Dialogs().FolderName(title, S(field.text().trimmed()));
  // Cancelling the folder dialog leaves the field unchanged.
  if (folder)
    field.setText(Q(*folder));
}

void TFormConfig::BrowseDefaultTemplate() {
  TFileDialogRequest request;
  request.Filter = "Template files|*.ZQT";
  request.StartFolder = TrimmedText(*FUi->edtTemplatePath);
  const std::optional<std::string> chosen = FSession.Dialogs().OpenFileName(request);
  if (chosen)
    FUi->edtDefaultTemplate->setText(Q(std::filesystem::path(*chosen).stem().string()));
}

void TFormConfig::TestConnection() {
  // The test uses the token as it stands in the field, edited or not.
  FSession.Dialogs().ShowMessage(
      std::string(ConnectionTestMessage(S(FUi->edtSyncToken->text()), FSession.Settings)));
}

void TFormConfig::InsertPreset() {
  // With no current row the index row is -1, so the preset is inserted at row 0. Focus then moves
  // to the new row's description cell.
  const int row = FShexModel->InsertPreset(std::max(FUi->grdShex->currentIndex().row(), 0));
  FUi->grdShex->setCurrentIndex(FShexModel->index(row, TShexPresetModel::colDescription));
  FUi->grdShex->setFocus();
}

void TFormConfig::DeletePreset() {
  const QModelIndex current = FUi->grdShex->currentIndex();
  // With no current cell there is nothing to delete, and only the focus moves.
  if (current.isValid())
    FShexModel->RemovePreset(current.row());
  FUi->grdShex->setFocus();
}

void TFormConfig::MovePreset(int step) {
  const QModelIndex current = FUi->grdShex->currentIndex();
  if (!current.isValid())
    return;
  const int target = current.row() + step;
  // A move past either end is ignored, for example step -1 on the first row.
  if (target < 0 || target >= FShexModel->rowCount())
    return;
  FShexModel->SwapPresets(current.row(), target);
  // The current cell follows the moved preset and keeps its column.
  FUi->grdShex->setCurrentIndex(FShexModel->index(target, current.column()));
  FUi->grdShex->setFocus();
}

void TFormConfig::ShowPage(TConfigPage page) {
  // The page enum values equal the tab indexes.
  FUi->pctrlConfig->setCurrentIndex(static_cast<int>(page));
}

TConfigPage TFormConfig::CurrentPage() const {
  return static_cast<TConfigPage>(FUi->pctrlConfig->currentIndex());
}

void TFormConfig::showEvent(QShowEvent* event) {
  if (const QScreen* host = screen()) {
    // The dialog is shrunk, never grown, so that its frame fits the screen's available area.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(size().boundedTo(host->availableGeometry().size() - frame));
  }
  QDialog::showEvent(event);
}

void TFormConfig::done(int result) {
  // Any result other than Accepted closes the dialog without storing anything.
  if (result != QDialog::Accepted) {
    QDialog::done(result);
    return;
  }
  // What leaving the fields would store.
  StoreConditionRemarks();
  // The focus may still be in the remark memo or a combo, so their edits are committed before they
  // are checked and read.
  FUi->cbxBeginTexts->Commit();
  FUi->cbxEndTexts->Commit();
  // A failed check keeps the dialog open, and Refuse has already shown the problem.
  if (!CheckInput())
    return;
  const TVoyageRec& voyage = FSession.Calculation.Voyage;
  const TSwitchAnswer despatch = AskSwitch(
      FUi->rbDespatchDisabled->isChecked(), voyage.DespatchDisabled,
      "Despatch calculation disabled in template.", "Despatch calculation enabled in template.",
      "This will clear all despatch rates in the current calculation and may cause "
      "different calculation results.");
  // Cancel on either question keeps the dialog open with nothing stored.
  if (despatch == TSwitchAnswer::Cancelled)
    return;
  const TSwitchAnswer shex = AskSwitch(
      FUi->rbShexDisabled->isChecked(), voyage.ShexDisabled,
      "Usage of SHEX clause disabled in template.", "SHEX clause enabled in template.",
      "This will clear all SHEX settings in the current calculation and may cause different "
      "calculation results.");
  if (shex == TSwitchAnswer::Cancelled)
    return;
  // TakeOver runs before QDialog::done, so the session holds the new settings when exec returns
  // Accepted.
  TakeOver(despatch == TSwitchAnswer::ApplyToCalculation,
           shex == TSwitchAnswer::ApplyToCalculation);
  QDialog::done(result);
}

bool TFormConfig::CheckInput() {
  // Checks run in this order, and the first failure stops them: data and template folders, the
  // default template file, the import and export folders, number ranges, then the two counting
  // texts.
  for (QLineEdit* folder : {FUi->edtDataPath, FUi->edtTemplatePath}) {
    if (!FolderExists(*folder))
      return Refuse(*folder, FolderMessage);
  }
  const std::filesystem::path templateFile =
      std::filesystem::path(TrimmedText(*FUi->edtTemplatePath)) /
      (S(FUi->edtDefaultTemplate->text().trimmed()) + ".ZQT");
  std::error_code error;
  if (!std::filesystem::is_regular_file(templateFile, error))
    return Refuse(*FUi->edtDefaultTemplate, FileMessage);
  for (QLineEdit* folder : {FUi->edtImportPath, FUi->edtExportPath}) {
    if (!FolderExists(*folder))
      return Refuse(*folder, FolderMessage);
  }
  struct TRange {
    TZQLongIntEdit* Field;
    int Minimum;
    int Maximum;
  };
  for (const TRange& range :
       {TRange{FUi->edtNumDecimals, 0, 7}, TRange{FUi->edtPctDecimals, 2, 7},
        TRange{FUi->edtDayDecimals, 2, 7}, TRange{FUi->edtPortTimeLimit, 2, 90}}) {
    const std::int32_t value = range.Field->Value();
    // The empty value lies below every range.
    if (value < range.Minimum || value > range.Maximum)
      return Refuse(*range.Field, RangeMessage(range.Minimum, range.Maximum));
  }
  if (FUi->cbxBeginTexts->currentText().trimmed().isEmpty())
    return Refuse(*FUi->cbxBeginTexts, BeginTextMessage);
  if (FUi->cbxEndTexts->currentText().trimmed().isEmpty())
    return Refuse(*FUi->cbxEndTexts, EndTextMessage);
  return true;
}

bool TFormConfig::Refuse(QWidget& control, const std::string& message) {
  // The page holding the control becomes current so that the focused field is visible. The result
  // is false so callers can return it directly.
  for (int page = 0; page < FUi->pctrlConfig->count(); ++page) {
    if (FUi->pctrlConfig->widget(page)->isAncestorOf(&control))
      FUi->pctrlConfig->setCurrentIndex(page);
  }
  FSession.Dialogs().ShowError(message);
  control.setFocus(Qt::OtherFocusReason);
  return false;
}

TFormConfig::TSwitchAnswer TFormConfig::AskSwitch(bool templateDisabled, bool calculationDisabled,
                                                  const char* disabledText, const char* enabledText,
                                                  const char* clearingText) {
  // When template and calculation already agree, no question is asked.
  if (templateDisabled == calculationDisabled)
    return TSwitchAnswer::Unchanged;
  IUserDialogs& dialogs = FSession.Dialogs();
  const std::string question =
      std::string(templateDisabled ? disabledText : enabledText) + ApplyQuestion;
  switch (dialogs.AskYesNoCancel(question)) {
  case TYesNoCancel::Cancel:
    return TSwitchAnswer::Cancelled;
  case TYesNoCancel::No:
    return TSwitchAnswer::TemplateOnly;
  case TYesNoCancel::Yes:
    break;
  }
  // Enabling applies after one Yes. Disabling clears rates or settings, so it also needs OK on a
  // second question. Example: the template disables despatch while the voyage has it enabled. The
  // user answers Yes to "Despatch calculation disabled in template. Apply this setting to current
  // voyage?", then OK, which gives ApplyToCalculation.
  if (templateDisabled && !dialogs.AskOkCancel(std::string(clearingText) + ModifyQuestion))
    return TSwitchAnswer::Cancelled;
  return TSwitchAnswer::ApplyToCalculation;
}

TPortMode TFormConfig::CheckedPortMode() {
  // Non-reversible and Averaged take precedence over the reversible check boxes.
  if (FUi->rbNonReversible->isChecked())
    return TPortMode::NonReversible;
  if (FUi->rbAveraged->isChecked())
    return TPortMode::AllAverage;
  const bool loading = FUi->chkRevLoading->isChecked();
  const bool discharging = FUi->chkRevDischarging->isChecked();
  // Example: reversible with neither loading nor discharging checked gives AllReversible and also
  // checks the All box in the dialog. Loading alone gives LoadingReversible.
  if (FUi->chkRevAll->isChecked() || (!loading && !discharging)) {
    // Reversible without a group counts all ports together.
    FUi->chkRevAll->setChecked(true);
    return TPortMode::AllReversible;
  }
  if (loading && discharging)
    return TPortMode::LoadDischReversible;
  return loading ? TPortMode::LoadingReversible : TPortMode::DischargingReversible;
}

void TFormConfig::TakeOver(bool applyDespatch, bool applyShex) {
  TCalculation& calculation = FSession.Calculation;
  TakeOverTemplate(calculation.TemplateSettings);
  TakeOverProgram(FSession.Settings);
  // The comparison uses the snapshot from LoadFromSettings, after empty presets have been dropped
  // by TakeOverTemplate.
  FTemplateChanged = !SameTemplateSettings(FInitialTemplate, calculation.TemplateSettings);
  // These run after the template is written, so they apply the new template defaults to the
  // calculation.
  if (applyDespatch)
    ApplyDespatchDisabled(calculation, calculation.TemplateSettings.DefaultDespatchDisabled);
  if (applyShex)
    ApplyShexDisabled(calculation, calculation.TemplateSettings.DefaultShexDisabled);
  // The calculation counts as changed only when a switch was applied to it.
  FCalculationChanged = applyDespatch || applyShex;
}

void TFormConfig::TakeOverTemplate(TTemplateSettings& settings) {
  settings.DefaultPortMode = CheckedPortMode();
  settings.DefaultAlwaysOnDemurrage = FUi->rbAlwaysOnDemurrage->isChecked();
  // When neither basis is checked, the stored despatch mode is kept.
  if (FUi->rbWorkingTimeSaved->isChecked())
    settings.DefaultDespatchMode = TCalcDespatch::calcWorktime;
  else if (FUi->rbAllTimeSaved->isChecked())
    settings.DefaultDespatchMode = TCalcDespatch::calcSavedtime;
  settings.DefaultDespatchDisabled = FUi->rbDespatchDisabled->isChecked();
  settings.DefaultShexDisabled = FUi->rbShexDisabled->isChecked();

  settings.ReportTitle = S(FUi->edtTitle->text());
  settings.ReportTitleFontName = FTitleFontName;
  // The size is narrowed to a byte, and its range comes from the spin box.
  settings.ReportTitleFontSize = static_cast<std::uint8_t>(FUi->spnTitleSize->value());
  settings.ReportTitleFontStyle =
      static_cast<std::uint8_t>((FUi->chkTitleBold->isChecked() ? StyleBold : 0) |
                                (FUi->chkTitleItalic->isChecked() ? StyleItalic : 0) |
                                (FUi->chkTitleUnderline->isChecked() ? StyleUnderline : 0) |
                                (FUi->chkTitleStrikeOut->isChecked() ? StyleStrikeOut : 0));
  settings.ReportTitlePosition = FUi->rbTitleLeft->isChecked() ? TitleLeft : TitleCentred;
  settings.LogoFileName = FLogoFileName;
  settings.LogoScale = FUi->spnLogoScale->value();

  settings.InfoEntryTexts = MemoLines(FUi->memDescriptions->toPlainText());
  settings.LaytimeCommencesTexts = CountingTexts(FUi->cbxBeginTexts->Items());
  settings.LaytimeCompletedTexts = CountingTexts(FUi->cbxEndTexts->Items());
  settings.RemarkLists = FRemarkLists;
  settings.ShexText = S(FUi->edtShexText->text());
  settings.TimeSavedText = S(FUi->edtTimeSavedText->text());
  settings.OpCompletedText = S(FUi->edtOpCompletedText->text());
  settings.ReplaceRemarks = FUi->chkReplaceRemarks->isChecked();
  settings.SkipIrrelevantEntries = FUi->chkSkipIrrelevant->isChecked();
  settings.PrintVesselOnDemurrage = FUi->chkVesOnDemurrage->isChecked();
  settings.VesOnDemurrageText = S(FUi->edtVesOnDemurrageText->text());

  // Presets left empty in the grid are dropped, and the model is reloaded so it matches the
  // shortened list.
  std::erase_if(settings.ShexPresets, IsEmptyPreset);
  FShexModel->Reload();

  settings.CPFormCaption = S(FUi->edtCPFormLabel->text());
  settings.VoyInfo1Caption = S(FUi->edtVoyInfo1Label->text());
  settings.VoyInfo2Caption = S(FUi->edtVoyInfo2Label->text());
  settings.VoyInfo3Caption = S(FUi->edtVoyInfo3Label->text());
  settings.PortTimeLimitDays = FUi->edtPortTimeLimit->Value();
}

void TFormConfig::TakeOverProgram(TProgramSettings& settings) {
  TIdentification& id = settings.Identification;
  id.CompanyName = S(FUi->edtCompany->text());
  id.UserName = S(FUi->edtUserName->text());
  id.Department = S(FUi->edtDepartment->text());
  id.Location = S(FUi->edtLocation->text());
  id.Address1 = S(FUi->edtAddress1->text());
  id.Address2 = S(FUi->edtAddress2->text());
  id.City = S(FUi->edtCity->text());
  id.State = S(FUi->edtState->text());
  id.Zip = S(FUi->edtZip->text());
  id.Country = S(FUi->edtCountry->text());
  id.Phone = S(FUi->edtPhone->text());
  id.Fax = S(FUi->edtFax->text());
  id.Email = S(FUi->edtEmail->text());

  // Detention is stored as 1, quick despatch as 0.
  settings.DetentionTerminology = FUi->rbDetention->isChecked() ? 1 : 0;
  settings.ProRataCalculation = FUi->rbProRataTime->isChecked()
                                    ? TProRataCalcMethod::prcOnTimeForTankers
                                    : TProRataCalcMethod::prcOnQuantityForDryCargo;
  settings.ProRataRoundingMethod = static_cast<std::uint8_t>(FUi->cbxRounding->currentIndex());

  settings.DataPath = TrimmedText(*FUi->edtDataPath);
  settings.TemplatePath = TrimmedText(*FUi->edtTemplatePath);
  settings.ImportPath = TrimmedText(*FUi->edtImportPath);
  settings.ExportPath = TrimmedText(*FUi->edtExportPath);
  settings.SyncToAnalytics = FUi->chkSyncToAnalytics->isChecked();
  settings.SyncOnSave = FUi->chkSyncOnSave->isChecked();
  if (FTokenEdited)
    StoreEditedSyncToken(settings, S(FUi->edtSyncToken->text()), FEncryption);

  settings.DateFormat = FUi->cbxDateFormat->currentIndex();
  settings.NumDecimals = FUi->edtNumDecimals->Value();
  settings.PctDecimals = FUi->edtPctDecimals->Value();
  settings.DayDecimals = FUi->edtDayDecimals->Value();
  settings.ShowDecimalDayResult = FUi->chkShowDecimalDayResult->isChecked();
  settings.DemurrageRateUnit = FUi->rbRatePerHour->isChecked() ? TDemurrateRateUnit::druPerHour
                                                               : TDemurrateRateUnit::druPerDay;
  settings.PrintMultiplePortSummary = FUi->chkPrintMultiplePortSummary->isChecked();
  settings.PrintSHINC = FUi->chkPrintSHINC->isChecked();
  settings.PrintPortTimeline = FUi->chkPrintPortTimeline->isChecked();
  // The name is stored trimmed, as CheckInput tested it.
  settings.DefaultTemplateName = S(FUi->edtDefaultTemplate->text().trimmed());
}

void ShowConfigPage(TFormConfig& dialog, int page) {
  // Out-of-range pages are clamped: -1 shows the first page and too large a number the last.
  dialog.ShowPage(static_cast<TConfigPage>(std::clamp(page, 0, ConfigPageCount - 1)));
}

} // namespace laytime
