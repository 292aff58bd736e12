// The walk over passes and ports, the port's term bands and the statement of facts.
#include "ReportFixture.h"

#include "calc/SyntheticLineMarker.h"
#include "report/HeaderLayout.h"
#include "report/ResultTexts.h"

namespace laytime::test {
namespace {

using Strings = std::vector<std::string>;

// Fixture that adds one setup helper; each test changes the inherited Calc, Report and Settings
// state and then calls Build to get a report document to inspect.
class ResultReportWalkTest : public ReportFixture {
protected:
  // Sets up two loading ports, each with a full-count fact two days after Monday, and then runs
  // the calculation. The port mode is set before CalculateVoyage so that the results use it.
  void TwoCalculatedPorts() {
    Calc.Voyage.PortMode = TPortMode::NonReversible;
    LoadingPort(0, "Rouen");
    SoF(0, Monday + 2, 6 * 60, TFactCode::full_tfact, 100);
    LoadingPort(1, "Antwerp");
    SoF(1, Monday + 2, 6 * 60, TFactCode::full_tfact, 100);
    CalculateVoyage(Calc);
  }
};

// With PrintAllProRata the report walks the ports once for each partner. The counts below show two
// passes, so the third partner, which has no name and no quantity, gets no pass.
TEST_F(ResultReportWalkTest, OnePassPerPartnerWithAllShares) {
  TwoCalculatedPorts();
  // Only a name with a first character gets a quantity of 5000; the nameless entry keeps
  // EmptyReal.
  for (const char* name : {"A", "B", ""}) {
    TProRataItem& partner = Calc.ProRata.Add();
    partner.ProRataRec.Charterer = name;
    partner.ProRataRec.Quantity = *name != '\0' ? 5000.0 : EmptyReal;
  }
  // Called once, after all three partners are added and before the report is built.
  Calc.ProRata.RefreshAllPorts();
  Report.PrintAllProRata = true;
  const TReportDocument doc = Build();

  // There is one port header per pass and one details band per port per pass: 2 partners × 2 ports
  // = 4.
  EXPECT_EQ(Count(doc, "qrbPortHeader"), 2);
  EXPECT_EQ(Count(doc, "qrbPortDetails"), 4);
  // Caption index 1 of a pro-rata band holds the partner's name, in the order the partners were
  // added.
  EXPECT_EQ(Texts(Band(doc, "qrbProRata", 0))[1], "A");
  EXPECT_EQ(Texts(Band(doc, "qrbProRata", 1))[1], "B");
  // Each port's block ends a page; the second pass starts on a page of its own.
  ASSERT_EQ(doc.Pages.size(), 4u);
  // The third band on the third page is a port header, so the second partner's pass begins on a
  // fresh page instead of continuing the first pass's last page.
  EXPECT_EQ(doc.BandOf(doc.Pages[2].Bands[2]).Name, "qrbPortHeader");
  // The last body band carries no page break, so the report does not end on an empty page.
  EXPECT_FALSE(doc.Body.back().PageBreakAfter);

  // With a single partner picked by index, ProRataIndex 1 selects "B". That gives one pass, one
  // header and one page per port.
  Report.PrintAllProRata = false;
  Report.ProRataIndex = 1;
  const TReportDocument one = Build();
  EXPECT_EQ(Count(one, "qrbPortHeader"), 1);
  EXPECT_EQ(Texts(Band(one, "qrbProRata"))[1], "B");
  EXPECT_EQ(one.Pages.size(), 2u);
}

// Two builds from unchanged state must render the same text, so nothing a build leaves behind in
// Report may change the next build.
TEST_F(ResultReportWalkTest, RunsDoNotInfluenceEachOther) {
  TwoCalculatedPorts();
  const std::string first = RenderReportText(Build());
  EXPECT_EQ(RenderReportText(Build()), first);
}

// Each result line's time is its Until, and the previous line's time is its From. The first line
// therefore prints a single time, and a line ending at 24:00 hands 00:00 of the next day to the
// line after it.
TEST_F(ResultReportWalkTest, StatementOfFactsPrintsEachDayOnceAndCaptionsInBold) {
  Calc.Voyage.PortMode = TPortMode::NonReversible;
  LoadingPort(0, "Rouen");
  // Laytime counts from Monday 14:00, so the 12:00 line lies before it.
  Port(0).LayTimeCountFrom = {Monday, 14 * 60, "Laytime commences"};
  ResultLine(0, Monday, 12 * 60, 0.0, 0, "Waiting for berth"); // before laytime: no start
  // The marker prefix turns this line into a caption row. The marker is not printed, the row has
  // no figures, and its text is bold.
  ResultLine(0, Monday, 14 * 60, EmptyReal, 0,
             std::string(SyntheticLineMarker) + "Begin of laytime calculation");
  ResultLine(0, Monday, 18 * 60, 100.0, 240, "Loading");
  ResultLine(0, Monday, 1440, 50.0, 180, "Half");
  ResultLine(0, Monday + 1, 6 * 60, 100.0, 360, "Loading");
  const TReportDocument doc = Build();

  EXPECT_EQ(Texts(Band(doc, "qrbSoFHeader")),
            (Strings{"Date", "From", "Until", "% to count", "Remarks/Description", "Time used",
                     "Total time   days  hh:mm"}));
  // The row before laytime prints its time, 0.00 % and zero time used. It has no weekday or date;
  // Monday's date first appears on the caption row.
  EXPECT_EQ(Texts(Band(doc, "qrbSoFLine", 0)),
            (Strings{"12:00", "0.00", "Waiting for berth", "00:00", "0", "00:00"}));
  const TReportBand& caption = Band(doc, "qrbSoFLine", 1);
  EXPECT_EQ(Texts(caption),
            (Strings{"Mon", "2024-03-04", "14:00", "Begin of laytime calculation"}));
  EXPECT_TRUE(Caption(caption, "Begin of laytime calculation")->Font.Bold);
  // 14:00 to 18:00 at 100 % uses 240 minutes, 04:00, and the running total is also 04:00.
  EXPECT_EQ(Texts(Band(doc, "qrbSoFLine", 2)),
            (Strings{"14:00", "18:00", "100.00", "Loading", "04:00", "0", "04:00"}));
  // The first caption reading 04:00 is the time used, and it is bold on a counting row.
  EXPECT_TRUE(Caption(Band(doc, "qrbSoFLine", 2), "04:00")->Font.Bold);
  // 180 minutes is 03:00, and the total runs 240 + 180 = 420 minutes, 07:00.
  EXPECT_EQ(Texts(Band(doc, "qrbSoFLine", 3)),
            (Strings{"18:00", "24:00", "50.00", "Half", "03:00", "0", "07:00"}));
  // The line that starts at 24:00 prints 00:00 of the next day, with that day's date.
  EXPECT_EQ(
      Texts(Band(doc, "qrbSoFLine", 4)),
      (Strings{"Tue", "2024-03-05", "00:00", "06:00", "100.00", "Loading", "06:00", "0", "13:00"}));
  EXPECT_EQ(Band(doc, "qrbSoFLine", 4).Rules.size(), 1u); // the last row is ruled underneath
  // Rows before the last one carry no rule.
  EXPECT_TRUE(Band(doc, "qrbSoFLine", 3).Rules.empty());
}

// A port without result lines prints neither the statement's header nor any of its rows.
TEST_F(ResultReportWalkTest, WithoutResultLinesNoStatementOfFactsIsPrinted) {
  Calc.Voyage.PortMode = TPortMode::NonReversible;
  LoadingPort(0, "Rouen");
  const TReportDocument doc = Build();
  EXPECT_EQ(Count(doc, "qrbSoFHeader"), 0);
  EXPECT_EQ(Count(doc, "qrbSoFLine"), 0);
}

// Sets every optional port term, so the exact order of the bands for one port can be checked. The
// three info bands are the dated entry plus two laytime rows; the undated entry adds none.
TEST_F(ResultReportWalkTest, PortTermsInTheirOrder) {
  Calc.Voyage.PortMode = TPortMode::NonReversible;
  // CRLF separates the remark into lines, and each line becomes its own caption in the memo band.
  Calc.Voyage.Remarks = "First line\r\nSecond line";
  TPortRec& port = LoadingPort(0, "Rouen");
  port.PortAddAllowanceDays = 1;
  port.PortAddAllowanceTime = 6 * 60;
  // Day 6 prints Sat and day 8 prints Mon.
  port.ShexStartDay = 6;
  port.ShexStartTime = 12 * 60;
  port.ShexEndDay = 8; // Monday, stored a week later by the calculation
  port.ShexEndTime = 8 * 60;
  // The pre-advice falls on the Sunday before Monday, at 09:00.
  port.PreAdvDate = Monday - 1;
  port.PreAdvTime = 9 * 60;
  TPortInfoItem& info = Item(0).PortInfoCollection.Add();
  info.FDateTimeInfoRec = {Monday, 7 * 60, "Notice of readiness tendered, vessel to discharge"};
  Item(0).PortInfoCollection.Add(); // without date and time: skipped
  const TReportDocument doc = Build();

  // The spacer separates the fixed port terms from the dated rows. The result and amount-due bands
  // close the port's block.
  EXPECT_EQ(Names(doc), (Strings{"qrbPortHeader", "qrbVoyMemo", "qrbPortDetails", "qrbAddAllowance",
                                 "qrbDemurrageRate", "qrbDespatchRate", "qrbPortShex",
                                 "qrbPreAdvise", "qrbSpacer", "qrbDateTimeInfo", "qrbDateTimeInfo",
                                 "qrbDateTimeInfo", "qrbPortResult", "qrbAmountDue"}));
  EXPECT_EQ(Texts(Band(doc, "qrbPortHeader")),
            (Strings{"Partner", "From/To", "Details", "C/P Form", "Calculating",
                     "Non reversible; Once on demurrage, always on demurrage"}));
  EXPECT_EQ(Texts(Band(doc, "qrbVoyMemo")), (Strings{"Remarks", "First line", "Second line"}));
  // The cargo, its quantity and the allowance of 5,000 mts/day come from LoadingPort's defaults.
  // The port's mode text follows the port's own despatch clause.
  EXPECT_EQ(Texts(Band(doc, "qrbPortDetails")),
            (Strings{"Loading", "at", "Rouen", "Calculating",
                     "Non reversible; Counting working time saved", "Cargo", "mts", "10,000.000",
                     "Wheat", "Allowance", "mts/day", "5,000.000"}));
  EXPECT_TRUE(Caption(Band(doc, "qrbPortDetails"), "Rouen")->Font.Bold);
  EXPECT_EQ(Texts(Band(doc, "qrbAddAllowance")),
            (Strings{"Add. allowance", "1", "day", "06:00", "hh:mm"}));
  EXPECT_EQ(Texts(Band(doc, "qrbPortShex")),
            (Strings{"Excluded", "from", "Sat", "12:00", "until", "Mon", "08:00"}));
  // A damaged file may hold any day: the largest names the weekday of 2^31, a Monday.
  port.ShexEndDay = 2147483647;
  EXPECT_EQ(Texts(Band(Build(), "qrbPortShex")).at(5), "Mon");
  // Restores the value. The assertions that follow read doc, which was built before the change.
  port.ShexEndDay = 8;
  EXPECT_EQ(Texts(Band(doc, "qrbPreAdvise")),
            (Strings{"Sun", "2024-03-03", "09:00", "Pre advise given"}));
  // Informative entries are reworded for the port's operation; the laytime rows are bold.
  EXPECT_EQ(
      Texts(Band(doc, "qrbDateTimeInfo", 0)),
      (Strings{"Mon", "2024-03-04", "07:00", "Notice of readiness tendered, vessel to load"}));
  // The third info band is the port's laytime-completed row, two days after Monday. It does not
  // come from the info collection.
  EXPECT_EQ(Texts(Band(doc, "qrbDateTimeInfo", 2)),
            (Strings{"Wed", "2024-03-06", "06:00", "Loading completed"}));
  EXPECT_TRUE(Caption(Band(doc, "qrbDateTimeInfo", 2), "06:00")->Font.Bold);
  // Entries from the info collection are not bold; only the laytime rows are.
  EXPECT_FALSE(Caption(Band(doc, "qrbDateTimeInfo", 0), "07:00")->Font.Bold);
}

// With no day count, the allowance band drops the number and prints the plural "days". The SHEX
// band appears for a port without exceptions only when PrintSHINC is on, and then it reads
// "SHINC".
TEST_F(ResultReportWalkTest, AdditionalAllowanceAndShincForms) {
  Calc.Voyage.PortMode = TPortMode::NonReversible;
  TPortRec& port = LoadingPort(0, "Rouen");
  port.PortAddAllowanceTime = 6 * 60;
  EXPECT_EQ(Texts(Band(Build(), "qrbAddAllowance")),
            (Strings{"Add. allowance", "days", "06:00", "hh:mm"}));
  // No exception times are set and PrintSHINC is off, so no terms band is printed.
  EXPECT_EQ(Count(Build(), "qrbPortShex"), 0);
  Settings.PrintSHINC = true;
  EXPECT_EQ(Texts(Band(Build(), "qrbPortShex")), (Strings{"Terms", "SHINC"}));

  port.PortCalcCQD = true; // a CQD port skips an allowance of time without days
  EXPECT_EQ(Count(Build(), "qrbAddAllowance"), 0);
}

// The word is "day" for 1 and -1 and "days" for every other count. An EmptyTime time drops its
// figure but keeps the "hh:mm" label.
TEST_F(ResultReportWalkTest, AdditionalAllowanceDaysAndTheirWord) {
  Calc.Voyage.PortMode = TPortMode::NonReversible;
  TPortRec& port = LoadingPort(0, "Rouen");
  struct TCase {
    std::int32_t Days;
    TMinuteOfDay Time;
    Strings Expected;
  };
  // Each case overwrites both fields of the same port before building, so no case depends on the
  // one before it.
  const TCase cases[] = {
      {1, 6 * 60, {"Add. allowance", "1", "day", "06:00", "hh:mm"}},
      {-1, EmptyTime, {"Add. allowance", "-1", "day", "hh:mm"}},
      {2, 0, {"Add. allowance", "2", "days", "00:00", "hh:mm"}},
      {0, EmptyTime, {"Add. allowance", "0", "days", "hh:mm"}},
      // An empty 16-bit day count widened to 32 bits is no day count either.
      {EmptyTime, 6 * 60, {"Add. allowance", "days", "06:00", "hh:mm"}},
  };
  for (const TCase& c : cases) {
    port.PortAddAllowanceDays = c.Days;
    port.PortAddAllowanceTime = c.Time;
    EXPECT_EQ(Texts(Band(Build(), "qrbAddAllowance")), c.Expected) << c.Days;
  }
  // With neither a day count nor a time, the band is left out entirely.
  port.PortAddAllowanceDays = EmptyTime;
  port.PortAddAllowanceTime = EmptyTime;
  EXPECT_EQ(Count(Build(), "qrbAddAllowance"), 0);
}

// A CQD port replaces the mode text in the details and shows the allowance as N/A. Its demurrage
// band is labelled as a detention rate, and the despatch band is dropped.
TEST_F(ResultReportWalkTest, CustomaryQuickDespatchPort) {
  Calc.Voyage.PortMode = TPortMode::NonReversible;
  TPortRec& port = LoadingPort(0, "Rouen");
  port.PortCalcCQD = true;
  TReportDocument doc = Build();
  const Strings details = Texts(Band(doc, "qrbPortDetails"));
  EXPECT_EQ(details[4], "Customary quick despatch");
  // Index 9 follows the cargo captions at indices 5 to 8. After them only "Allowance" and "N/A"
  // remain.
  EXPECT_EQ(Strings(details.begin() + 9, details.end()), (Strings{"Allowance", "N/A"}));
  EXPECT_EQ(Texts(Band(doc, "qrbDemurrageRate")),
            (Strings{"Detention rate", "USD/day", "10,000.00"}));
  EXPECT_EQ(Count(doc, "qrbDespatchRate"), 0);

  // A DetentionTerminology of 1 changes the CQD mode text to "Detention".
  Settings.DetentionTerminology = 1;
  EXPECT_EQ(Texts(Band(Build(), "qrbPortDetails"))[4], "Detention");
  // Outside the non-reversible mode the flag has no effect, and the report says so.
  Calc.Voyage.PortMode = TPortMode::AllReversible;
  EXPECT_EQ(Texts(Band(Build(), "qrbPortDetails"))[4], "Reversible; Counting working time saved");
}

// Checks the rate unit texts and when each rate band is shown.
TEST_F(ResultReportWalkTest, RateUnitTexts) {
  Calc.Voyage.PortMode = TPortMode::NonReversible;
  TPortRec& port = LoadingPort(0, "Rouen");
  port.PortDemurrageRate = 2.5; // per cargo unit and day
  TReportDocument doc = Build();
  // A rate per cargo unit prints USD/day/mts with two decimals. The despatch rate prints per day.
  EXPECT_EQ(Texts(Band(doc, "qrbDemurrageRate")),
            (Strings{"Demurrage rate", "USD/day/mts", "2.50"}));
  EXPECT_EQ(Texts(Band(doc, "qrbDespatchRate")), (Strings{"Despatch rate", "USD/day", "5,000.00"}));

  // In per-hour mode the daily rate is divided by 24: 24000 / 24 = 1,000.00.
  Settings.DemurrageRateUnit = TDemurrateRateUnit::druPerHour;
  port.PortDemurrageRate = 24000.0;
  EXPECT_EQ(Texts(Band(Build(), "qrbDemurrageRate")),
            (Strings{"Demurrage rate", "USD/hour", "1,000.00"}));

  // Without a quantity the unit reads /day; group rates are amounts per day.
  port.CargoQuantity = EmptyReal;
  // With no quantity and undefined load units, the details end on the bare allowance figure with
  // no unit caption.
  port.PortLoadUnits = TLoadUnits::load_undef;
  EXPECT_EQ(Texts(Band(Build(), "qrbPortDetails")).back(), "5,000.000");
  // Per-hour load units print "/hour" before the allowance figure.
  port.PortLoadUnits = TLoadUnits::load_units_p_hour;
  const Strings details = Texts(Band(Build(), "qrbPortDetails"));
  EXPECT_EQ(Strings(details.end() - 3, details.end()),
            (Strings{"Allowance", "/hour", "5,000.000"}));

  // Turning off despatch in the template removes the despatch band. Tiered demurrage removes the
  // flat demurrage band.
  Calc.TemplateSettings.DefaultDespatchDisabled = true;
  EXPECT_EQ(Count(Build(), "qrbDespatchRate"), 0);
  port.UseTieredDemurrage = true;
  EXPECT_EQ(Count(Build(), "qrbDemurrageRate"), 0);
}

// The cargo unit is printed without its surrounding blanks: " cbm " reads "cbm".
TEST_F(ResultReportWalkTest, RatePerCargoUnitNamesTheCargoUnitOfThePortDetails) {
  Calc.Voyage.PortMode = TPortMode::NonReversible;
  TPortRec& port = LoadingPort(0, "Rouen");
  port.PortDemurrageRate = 2.5;
  port.CargoUnits = " cbm ";
  EXPECT_EQ(Texts(Band(Build(), "qrbDemurrageRate")),
            (Strings{"Demurrage rate", "USD/day/cbm", "2.50"}));
  // Without a quantity the port details print no cargo unit, so the rate is per "unit".
  port.CargoQuantity = EmptyReal;
  EXPECT_EQ(Texts(Band(Build(), "qrbDemurrageRate")),
            (Strings{"Demurrage rate", "USD/day/unit", "2.50"}));
}

// Remarks made only of blanks, tabs and line breaks give no memo band. Real text is still split at
// CRLF.
TEST_F(ResultReportWalkTest, RemarksOfBlanksAndLineBreaksOnlyAreNotPrinted) {
  TwoCalculatedPorts();
  Calc.Voyage.Remarks = " \r\n\t\r\n ";
  EXPECT_EQ(Count(Build(), "qrbVoyMemo"), 0);
  Calc.Voyage.Remarks = "Berth 4\r\nDraft 9 m";
  EXPECT_EQ(Texts(Band(Build(), "qrbVoyMemo")), (Strings{"Remarks", "Berth 4", "Draft 9 m"}));
}

// In the all-purpose group mode, the allowance and rates come from the voyage's all-ports fields,
// not from the port. The details band ends with the all-purpose wording.
TEST_F(ResultReportWalkTest, AllPurposeAllowanceOfTheGroup) {
  Calc.Voyage.PortMode = TPortMode::AllReversible;
  Calc.Voyage.AllPurposeAllPorts = true;
  Calc.Voyage.LoadRateAllPorts = 3.0;
  Calc.Voyage.LoadUnitsAllPorts = TLoadUnits::load_days;
  Calc.Voyage.DemurrageRateAllPorts = 12000.0;
  Calc.Voyage.DespatchRateAllPorts = 6000.0;
  LoadingPort(0, "Rouen");
  const TReportDocument doc = Build();
  const Strings details = Texts(Band(doc, "qrbPortDetails"));
  EXPECT_EQ(Strings(details.end() - 4, details.end()),
            (Strings{"Allowance", "days", "3.000", "All purpose loading and discharging"}));
  EXPECT_EQ(Texts(Band(doc, "qrbDemurrageRate")),
            (Strings{"Demurrage rate", "USD/day", "12,000.00"}));
}

// The vessel line, the footer and the page header are built once and are not part of the body.
TEST_F(ResultReportWalkTest, PageFrame) {
  TwoCalculatedPorts();
  Calc.Voyage.VesselName = "Nordic Star";
  // The C/P date is 30 days before Monday and prints after "C/P Form".
  Calc.Voyage.CPDate = Monday - 30;
  Calc.Voyage.FixtureNo = "F-17";
  const TReportDocument doc = Build();
  EXPECT_EQ(Texts(doc.VesselLine),
            (Strings{"M/V", "Nordic Star", "C/P Form 2024-02-03", "No. F-17"}));
  EXPECT_EQ(Texts(doc.PageFooter), (Strings{"Voyage 12", ReportImprint}));
  EXPECT_EQ(doc.PageFooter.Captions[0].Font.Size, 7.0);
  const Strings header = Texts(doc.PageHeader);
  EXPECT_EQ(header, (Strings{"Navarune: Laytime Calculation", "2024-03-20", "Page: "}));
  EXPECT_TRUE(doc.PageHeader.Captions[0].Font.Bold && doc.PageHeader.Captions[0].Font.Italic);
  ASSERT_EQ(doc.PageHeader.Pictures.size(), 1u);
  // The third header caption is completed with the page number when it is rendered, here for page
  // 2.
  EXPECT_EQ(CaptionText(doc.PageHeader.Captions[2], 2), "Page: 2");

  // An empty C/P date and an empty fixture number remove their captions rather than printing
  // blanks.
  Calc.Voyage.CPDate = EmptyDay;
  Calc.Voyage.FixtureNo.clear();
  EXPECT_EQ(Texts(Build().VesselLine), (Strings{"M/V", "Nordic Star"}));
}

// Fills every wide caption with text longer than its place, to check that the layout wraps each
// one inside the usable width.
TEST_F(ResultReportWalkTest, TextsTooLongForTheirPlaceWrapWithinTheMargins) {
  const std::string basis = "Reversible against other load ports; Counting all time saved";
  Calc.Voyage.PortMode = TPortMode::LoadDischReversible;
  Calc.Voyage.DespatchModeLoading = TCalcDespatch::calcSavedtime;
  Calc.Voyage.DespatchModeDischarging = TCalcDespatch::calcSavedtime;
  Calc.Voyage.VesselName = "Vessel with a name long enough to fill the whole vessel line up";
  Calc.Voyage.VoyInfo1 = "Grain from Vancouver and Prince Rupert to Jakarta, Surabaya, Semarang, "
                         "Belawan and Makassar, part cargoes of three shippers";
  TPortRec& port = LoadingPort(0, "Port Metro Vancouver, Fraser Surrey Docks, berth 7 West");
  port.CargoName = "Canada Western Red Spring wheat No. 1, 13.5 % protein, in bulk";
  port.LayTimeCountFrom.Text = "Notice of readiness tendered on arrival at the pilot station and "
                               "accepted by the receivers' agents the same day";
  Item(0).PortInfoCollection.Add().FDateTimeInfoRec = {
      Monday, 6 * 60,
      "Vessel arrived at the anchorage, free pratique granted, waiting for berth "
      "in turn behind three vessels"};
  TProRataItem& partner = Calc.ProRata.Add();
  partner.ProRataRec.Charterer = "Prairie Grain Exports Incorporated, Winnipeg, Manitoba, acting "
                                 "for the Wheat Board";
  partner.ProRataRec.Quantity = 10000.0;
  Calc.Voyage.ProRataPerPort = false;
  const TReportDocument doc = Build();

  // No caption runs past the right margin ...
  const double right = doc.Page.UsableWidth();
  // Checks the page frame bands together with every band of the body.
  std::vector<const TReportBand*> bands{&doc.PageHeader, &doc.VesselLine, &doc.PageFooter};
  for (const TReportBand& band : doc.Body) {
    bands.push_back(&band);
  }
  for (const TReportBand* band : bands) {
    for (const TReportCaption& caption : band->Captions) {
      // A left-aligned caption ends where its measured text ends; any other caption ends at the
      // edge of its box. The 0.01 tolerance allows for rounding.
      const double end = caption.Align == TCaptionAlign::Left
                             ? caption.Left + Metrics.TextWidth(caption.Font, caption.Text)
                             : caption.Left + caption.Width;
      EXPECT_LE(end, right + 0.01) << band->Name << ": " << caption.Text;
    }
  }
  // ... and every text is printed whole, over as many rows as it needs.
  auto joined = [](const TReportBand& band) {
    std::string all;
    for (const std::string& text : Texts(band)) {
      all += text + " ";
    }
    return all;
  };
  const std::string header = joined(Band(doc, "qrbPortHeader"));
  EXPECT_NE(header.find(Calc.Voyage.VoyInfo1 + " "), std::string::npos) << header;
  EXPECT_NE(header.find(CalculationModeText(Calc.Voyage) + " "), std::string::npos) << header;
  const std::string details = joined(Band(doc, "qrbPortDetails"));
  EXPECT_NE(details.find(port.PortName + " "), std::string::npos) << details;
  EXPECT_NE(details.find(basis + " "), std::string::npos) << details;
  EXPECT_NE(details.find(port.CargoName + " "), std::string::npos) << details;
  // The first info band is the dated entry; the second is the laytime-commences row, which prints
  // LayTimeCountFrom's text.
  EXPECT_NE(joined(Band(doc, "qrbDateTimeInfo", 0)).find("three vessels"), std::string::npos);
  EXPECT_NE(joined(Band(doc, "qrbDateTimeInfo", 1)).find(port.LayTimeCountFrom.Text + " "),
            std::string::npos);
  EXPECT_NE(joined(doc.VesselLine).find(Calc.Voyage.VesselName + " "), std::string::npos);
  // A wrapped row makes its band taller, so the next band starts below it.
  EXPECT_GT(Band(doc, "qrbPortHeader").Height, 5 * 12.5 + 2.0);
}

// Position 2 puts the title at 8, then the logo after a gap: 8 + 265 + 104 = 377. The title's
// bottom lines up with the logo's: 4 + 40 - 24 = 20. The date and page number line up their
// bottoms with the title's, and the header ends 6 below the title.
TEST(HeaderLayoutTest, TitleAtTheLeftPutsTheLogoBetweenTitleAndDate) {
  THeaderLayout design;
  design.Logo = {0, 4, 72, 40};
  design.Title = {100, 4, 265, 24};
  design.Date = {HeaderDateLeft, 0, 100, 16};
  design.PageNumber = {650, 0, 68, 16};
  const THeaderLayout left = AdjustHeader(2, design);
  EXPECT_EQ(left.Title.Left, 8);
  EXPECT_EQ(left.Logo.Left, 8 + 265 + 104);
  EXPECT_EQ(left.Title.Top, 4 + 40 - 24);
  EXPECT_EQ(left.Date.Top, left.Title.Bottom() - 16);
  EXPECT_EQ(left.PageNumber.Top, left.Date.Top);
  EXPECT_EQ(left.HeaderHeight, left.Title.Bottom() + 6);

  // Position 0 puts the logo at 8 and centres the title between 80 and 554: 80 + (554 - 80 - 265)
  // / 2 = 80 + 104 = 184, with integer division.
  const THeaderLayout centred = AdjustHeader(0, design);
  EXPECT_EQ(centred.Logo.Left, 8);
  EXPECT_EQ(centred.Title.Left, 80 + (554 - 80 - 265) / 2);
  // A title too wide for the gap sits right beside the logo.
  design.Title.Width = 600;
  // 600 is wider than the gap, so the centring offset would be negative; the title sits at 80
  // instead.
  EXPECT_EQ(AdjustHeader(0, design).Title.Left, 80);
  // Any other position keeps the design positions.
  EXPECT_EQ(AdjustHeader(7, design).Title.Left, 100);
  // A title taller than the logo keeps its bottom on the logo's while it fits in the header...
  design.Title.Height = 42;
  const THeaderLayout taller = AdjustHeader(0, design);
  // For height 42: 4 + 40 - 42 = 2, so the title starts at 2 and the logo stays at 4.
  EXPECT_EQ(taller.Title.Top, 2);
  EXPECT_EQ(taller.Logo.Top, 4);
  // ...and moves down with the logo instead of starting above the header.
  design.Title.Height = 60;
  const THeaderLayout tall = AdjustHeader(0, design);
  // For height 60: 4 + 40 - 60 = -16. The title is held at 0, and the logo moves down 16 to 20 so
  // that both bottoms meet at 60. The header becomes 60 + 6 = 66.
  EXPECT_EQ(tall.Title.Top, 0);
  EXPECT_EQ(tall.Logo.Top, 20);
  EXPECT_EQ(tall.HeaderHeight, 66);
}

// Positions 9 and 5 are both rejected and keep the last accepted position, 2. This holds whether
// the position comes from AdjustHeader or from the template, and 0 is accepted again afterwards.
// Layout units are scaled by PointsPerLayoutUnit into points.
TEST_F(ResultReportWalkTest, UnknownTitlePositionKeepsTheLastOne) {
  Report.AdjustHeader(2);
  Report.AdjustHeader(9);
  EXPECT_EQ(Report.TitlePosition(), 2);
  const double left = Build().PageHeader.Captions[0].Left;
  EXPECT_DOUBLE_EQ(left, 8 * PointsPerLayoutUnit);
  TTemplateSettings settings;
  settings.ReportTitlePosition = 5;
  Report.LoadHeaderFromTemplate(settings, nullptr);
  EXPECT_EQ(Report.TitlePosition(), 2);
  Report.AdjustHeader(0);
  EXPECT_EQ(Report.TitlePosition(), 0);
}

// The template supplies the title's text, font and position. With a LogoScale of 2 the logo prints
// 36 layout units wide.
TEST_F(ResultReportWalkTest, TitleFromTheTemplate) {
  TwoCalculatedPorts();
  TTemplateSettings settings;
  settings.ReportTitle = "Chartering Ltd";
  settings.ReportTitleFontName = "Times New Roman";
  settings.ReportTitleFontSize = 18;
  settings.ReportTitleFontStyle = 4;
  settings.ReportTitlePosition = 2;
  settings.LogoScale = 2;
  Report.LoadHeaderFromTemplate(settings, nullptr);
  EXPECT_EQ(Report.TitlePosition(), 2);
  const TReportDocument doc = Build();
  const TReportCaption& title = doc.PageHeader.Captions[0];
  EXPECT_EQ(title.Text, "Chartering Ltd");
  EXPECT_EQ(title.Font, (TReportFont{"Times New Roman", 18.0, false, false, true, false}));
  EXPECT_DOUBLE_EQ(title.Left, 8 * PointsPerLayoutUnit);
  EXPECT_DOUBLE_EQ(doc.PageHeader.Pictures[0].Width, 36 * PointsPerLayoutUnit);
}

} // namespace
} // namespace laytime::test
