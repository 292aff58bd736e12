// The Pro Rata Split page, typed into through its grids: the partner quantities and their
// totals, the split per port with its question, the per-port grid, the columns by pro-rata
// method, the lines left empty and the rescaling of the grid shown later.
#include "QtTestPrinters.h"
#include "SoFTestPort.h"
#include "TTestPageHost.h"

#include "app/sof/TProRataPage.h"
#include "app/sof/TRecordGridView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace laytime::test {

namespace {

// The page is built over the test host, so Host must be declared before Page: members are
// constructed in declaration order and the page's constructor receives the host.
class TShownPage {
public:
  TShownPage() : Page(Host) {
    FillTestPort(Host.Session().Calculation);
    // With messages not shown as dialogs, page errors go to the host instead of opening a box that
    // would block the test.
    Host.Session().Settings.ShowErrMsgAsDlg = false;
    Page.resize(1000, 560);
    Page.show();
    Page.activateWindow();
    // Key clicks and focus only reach a window that is active, so the page must be active before
    // any test types into it.
    QVERIFY(QTest::qWaitForWindowActive(&Page));
  }

  /// Partners with their voyage quantities and, split per port, their quantities at port 0.
  void AddPartners(const std::vector<std::pair<std::string, double>>& partners,
                   const std::vector<double>& atPort = {}) {
    // A partner at index i gets the port-0 quantity atPort[i] only when atPort has that many
    // entries; later partners keep their defaults.
    TCalculation& calculation = Host.Session().Calculation;
    for (std::size_t i = 0; i < partners.size(); ++i) {
      TProRataItem& partner = calculation.ProRata.Add();
      partner.ProRataRec.Charterer = partners[i].first;
      partner.ProRataRec.Quantity = partners[i].second;
      if (i < atPort.size())
        partner.GetPortDetails(0).SetQuantity(atPort[i]);
    }
    // Split per port is on exactly when any per-port quantity was given, so AddPartners with only
    // voyage quantities leaves the calculation unsplit.
    calculation.Voyage.ProRataPerPort = !atPort.empty();
  }

  TProRataCollection& Partners() { return Host.Session().Calculation.ProRata; }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  // Empty keys only move on with Tab, skipping the cell unchanged.
  void TypeCell(const QString& keys) {
    if (!keys.isEmpty())
      QTest::keyClicks(Focus(), keys);
    QTest::keyClick(Focus(), Qt::Key_Tab);
    // Processing events lets the cell's commit and the page's queued updates run before the test
    // checks the records or labels.
    QCoreApplication::processEvents();
  }
  template <typename T> T* Child(const char* name) const { return Page.findChild<T*>(name); }
  QString Text(const char* name) const { return Child<QLabel>(name)->text(); }

  TTestPageHost Host;
  TProRataPage Page;
};

} // namespace

class TProRataPageTest : public QObject {
  Q_OBJECT

private slots:
  void TypedQuantitiesGiveTheTotals();
  void WithoutSplitTheSituationIsAllPorts();
  void UncheckingSplitPerPortAsks_data();
  void UncheckingSplitPerPortAsks();
  void PerPortGridTakesTheFullQuantity();
  void EmptyPartnersGoWhenThePageIsLeft();
  void ColumnsFollowTheProRataMethod_data();
  void ColumnsFollowTheProRataMethod();
  void DeletingAPartnerRecomputesTheTotals();
  void UnreadableQuantityKeepsTheValue();
  void GridShownLaterIsRescaled();
  void FocusFindingChoosesTheGrid();
};

// The cells of a line are taken in order name, remark, quantity; a Tab from the quantity cell
// moves to a new line.
void TProRataPageTest::TypedQuantitiesGiveTheTotals() {
  TShownPage shown;
  shown.Page.EnterPage();
  shown.TypeCell("Cargill");
  shown.TypeCell("");
  // "1t" is read as 1000, as the check of Cargill's quantity below shows.
  shown.TypeCell("1t");
  shown.TypeCell("Bunge");
  shown.TypeCell("Second lot");
  shown.TypeCell("3000");
  // Three lines: Cargill, Bunge and the empty line appended by the last Tab.
  QCOMPARE(shown.Partners().Count(), 3);
  QCOMPARE(shown.Partners().GetItem(0).ProRataRec.Quantity, 1000.0);
  QCOMPARE(shown.Partners().GetItem(1).ProRataRec.Remark, std::string("Second lot"));
  // Total 1000 + 3000 = 4000; shares are 1000/4000 = 25% and 3000/4000 = 75%, summing to 100.
  QCOMPARE(shown.Text("stxtPrTotalQty"), QStringLiteral("4,000.000"));
  QCOMPARE(shown.Text("stxtPrTotalPct"), QStringLiteral("100.00"));
  const QAbstractItemModel& model = shown.Page.PartnerModel();
  QCOMPARE(model.index(0, TProRataPartnerModel::prCellShare).data().toString(),
           QStringLiteral("25.00"));
  QCOMPARE(model.index(1, TProRataPartnerModel::prCellShare).data().toString(),
           QStringLiteral("75.00"));
  QCOMPARE(model.index(1, TProRataPartnerModel::prCellQuantity).data().toString(),
           QStringLiteral("3,000.000"));
  QVERIFY(shown.Host.FileModified);
}

// Without per-port quantities the situation combo stays on "All ports", is disabled, and only the
// partner grid is shown.
void TProRataPageTest::WithoutSplitTheSituationIsAllPorts() {
  TShownPage shown;
  shown.AddPartners({{"Cargill", 1000}});
  shown.Page.EnterPage();
  auto* situation = shown.Child<QComboBox>("cbxProrataPortSituation");
  QCOMPARE(situation->currentText(), QStringLiteral("All ports"));
  QVERIFY(!situation->isEnabled());
  // Item 0 is "All ports"; each port follows it, so the test port Santos is item 1.
  QCOMPARE(situation->itemText(1), QStringLiteral("Santos"));
  QVERIFY(shown.Page.PartnerGrid().isVisible());
  QVERIFY(!shown.Page.PortGrid().isVisible());
}

// Yes clears the per-port values, so Cargill's port-0 quantity reads its voyage quantity 1000; No
// keeps the split and the 400 set per port.
void TProRataPageTest::UncheckingSplitPerPortAsks_data() {
  QTest::addColumn<bool>("yes");
  QTest::addColumn<bool>("perPort");
  QTest::addColumn<double>("quantityAtPort");
  QTest::newRow("Yes clears the port's values") << true << false << 1000.0;
  QTest::newRow("No keeps them") << false << true << 400.0;
}

void TProRataPageTest::UncheckingSplitPerPortAsks() {
  QFETCH(bool, yes);
  TShownPage shown;
  shown.AddPartners({{"Cargill", 1000}, {"Bunge", 3000}}, {400, 600});
  shown.Page.EnterPage();
  auto* split = shown.Child<QCheckBox>("chkProRataPortSplitPerPort");
  QVERIFY(split->isChecked());
  // The answer must be queued before the space press, because the question is asked while the
  // check box is being toggled.
  shown.Host.Dialogs.Answer(yes ? TDialogButton::Yes : TDialogButton::No);
  split->setFocus();
  QTest::keyClick(split, Qt::Key_Space);
  QCOMPARE(shown.Host.Dialogs.Texts(),
           std::vector<std::string>{"Unchecking Split per port will clear all the values that "
                                    "were set per port, are you sure you want to do this?"});
  QTEST(split->isChecked(), "perPort");
  QTEST(shown.Host.Session().Calculation.Voyage.ProRataPerPort, "perPort");
  QTEST(shown.Partners().GetItem(0).GetPortDetails(0).Quantity(), "quantityAtPort");
  // The situation combo stays enabled only while the split per port remains on, that is when the
  // answer was No.
  QCOMPARE(shown.Child<QComboBox>("cbxProrataPortSituation")->isEnabled(), !yes);
}

// Choosing port 0 as the situation swaps the partner grid for the per-port grid, with the cursor
// on row 0's per-port quantity.
void TProRataPageTest::PerPortGridTakesTheFullQuantity() {
  TShownPage shown;
  shown.AddPartners({{"Cargill", 1000}, {"Bunge", 3000}}, {0, 600});
  shown.Page.EnterPage();
  shown.Page.SetSituationPort(0);
  QVERIFY(shown.Page.PortGrid().isVisible());
  QVERIFY(!shown.Page.PartnerGrid().isVisible());
  QCOMPARE(shown.Page.PortGrid().currentIndex(),
           shown.Page.PortModel().index(0, TProRataPortModel::prProRataPerPortQuantity));
  // "f" fills in Cargill's full voyage quantity, 1000, in place of the 0 set at the port.
  shown.TypeCell("f");
  QCOMPARE(shown.Partners().GetItem(0).GetPortDetails(0).Quantity(), 1000.0);
  // Port total is 1000 + 600 = 1600, so Bunge's share is 600/1600 = 37.50%.
  QCOMPARE(shown.Text("stxtPrTotalQty"), QStringLiteral("1,600.000"));
  QCOMPARE(shown.Page.PortModel().index(1, TProRataPortModel::prCellShare).data().toString(),
           QStringLiteral("37.50"));
  // Tab moves down the quantity column and appends nothing.
  QCOMPARE(shown.Page.PortGrid().currentIndex().row(), 1);
  // Tab from the last row's quantity cell leaves the partner count at 2: the per-port grid adds no
  // partner.
  shown.TypeCell("");
  QCOMPARE(shown.Partners().Count(), 2);
}

// Leaving the page removes only the line with neither name, quantity nor remark; the empty-named
// line with a remark stays and moves up to index 1.
void TProRataPageTest::EmptyPartnersGoWhenThePageIsLeft() {
  TShownPage shown;
  shown.AddPartners({{"Cargill", 1000}, {"", EmptyReal}, {"", EmptyReal}});
  shown.Partners().GetItem(2).ProRataRec.Remark = "to be named";
  shown.Page.EnterPage();
  shown.Page.LeavePage();
  QCOMPARE(shown.Partners().Count(), 2);
  QCOMPARE(shown.Partners().GetItem(1).ProRataRec.Remark, std::string("to be named"));
}

// Hiding the two hours columns for the quantity method moves the total label from x 420 to 540 and
// widens the partner name column from 210 to 270.
void TProRataPageTest::ColumnsFollowTheProRataMethod_data() {
  QTest::addColumn<TProRataCalcMethod>("method");
  QTest::addColumn<bool>("hoursShown");
  QTest::addColumn<int>("quantityX");
  QTest::addColumn<int>("partnerWidth");
  QTest::newRow("on time") << TProRataCalcMethod::prcOnTimeForTankers << true << 420 << 210;
  QTest::newRow("on quantity") << TProRataCalcMethod::prcOnQuantityForDryCargo << false << 540
                               << 270;
}

void TProRataPageTest::ColumnsFollowTheProRataMethod() {
  QFETCH(TProRataCalcMethod, method);
  QFETCH(bool, hoursShown);
  TShownPage shown;
  // The method is set before EnterPage, which lays out the columns and labels from the settings.
  shown.Host.Session().Settings.ProRataCalculation = method;
  shown.AddPartners({{"Cargill", 1000}}, {500});
  shown.Page.EnterPage();
  shown.Page.SetSituationPort(0);
  QCOMPARE(!shown.Page.PortGrid().isColumnHidden(TProRataPortModel::prCellSharedHours), hoursShown);
  QCOMPARE(!shown.Page.PortGrid().isColumnHidden(TProRataPortModel::prCellAllocatedHours),
           hoursShown);
  QCOMPARE(shown.Child<QLabel>("stxtPrSharedHours")->isVisible(), hoursShown);
  QTEST(shown.Child<QLabel>("stxtPrTotalQty")->x(), "quantityX");
  QTEST(shown.Page.PartnerGrid().columnWidth(TProRataPartnerModel::prCellName), "partnerWidth");
}

// Last disables Next; Delete then drops Bunge and the totals follow with 1000 only.
void TProRataPageTest::DeletingAPartnerRecomputesTheTotals() {
  TShownPage shown;
  shown.AddPartners({{"Cargill", 1000}, {"Bunge", 3000}});
  shown.Page.EnterPage();
  shown.Page.RunRecordCommand(TRecordCommand::Last);
  QVERIFY(!shown.Page.RecordButtons().Next);
  shown.Page.RunRecordCommand(TRecordCommand::Delete);
  QCOMPARE(shown.Partners().Count(), 1);
  QCOMPARE(shown.Text("stxtPrTotalQty"), QStringLiteral("1,000.000"));
  // Append adds a line and puts the cursor on its quantity cell rather than its name cell.
  shown.Page.RunRecordCommand(TRecordCommand::Append);
  QCOMPARE(shown.Partners().Count(), 2);
  QCOMPARE(shown.Page.PartnerGrid().currentIndex(),
           shown.Page.PartnerModel().index(1, TProRataPartnerModel::prCellQuantity));
}

// The two empty cells pass the name and the remark, so the "-" lands in the quantity cell.
void TProRataPageTest::UnreadableQuantityKeepsTheValue() {
  TShownPage shown;
  shown.AddPartners({{"Cargill", 1000}});
  shown.Page.EnterPage();
  shown.TypeCell("");
  shown.TypeCell("");
  // The cell syntax lets only digits through; a lone sign is no number.
  shown.TypeCell("-");
  // The rejected input leaves 1000 in the record and reports the reason in the host's status text.
  QCOMPARE(shown.Partners().GetItem(0).ProRataRec.Quantity, 1000.0);
  QCOMPARE(shown.Host.StatusText,
           std::string("\"-\" is not a valid quantity; the line keeps its value."));
}

// ApplyScale resizes the shown partner grid at once; the per-port grid, hidden at that moment,
// keeps 420 until it is shown.
void TProRataPageTest::GridShownLaterIsRescaled() {
  TShownPage shown;
  shown.AddPartners({{"Cargill", 1000}}, {500});
  shown.Page.EnterPage();
  shown.Page.ApplyScale(1.5);
  QCOMPARE(shown.Page.PartnerGrid().columnWidth(TProRataPartnerModel::prCellQuantity), 171);
  QCOMPARE(shown.Page.PartnerGrid().rowHeight(0), 28);
  QCOMPARE(shown.Page.PortGrid().columnWidth(TProRataPortModel::prCellName), 420);
  // Showing the per-port grid starts the scaling timer; when it fires the name column becomes 420
  // × 1.5 = 630 and the timer stops.
  shown.Page.SetSituationPort(0);
  QVERIFY(shown.Page.GridScalingTimer().isActive());
  QTRY_COMPARE(shown.Page.PortGrid().columnWidth(TProRataPortModel::prCellName), 630);
  QVERIFY(!shown.Page.GridScalingTimer().isActive());
}

void TProRataPageTest::FocusFindingChoosesTheGrid() {
  TShownPage shown;
  shown.AddPartners({{"Cargill", 1000}, {"", 200}}, {500, 300});
  shown.Page.EnterPage();
  TCalcFinding finding;
  finding.Place = TFindingPlace::ProRata;
  finding.Line = 1;
  // A name finding lands in the partner grid at row 1 and the name column.
  finding.Field = TFindingField::ProRataName;
  QVERIFY(shown.Page.FocusFinding(finding));
  QCOMPARE(shown.Page.PartnerGrid().currentIndex(),
           shown.Page.PartnerModel().index(1, TProRataPartnerModel::prCellName));
  finding.Field = TFindingField::ProRataQuantity;
  // With a port set, a quantity finding switches to the per-port grid at the same row.
  finding.Port = 0;
  QVERIFY(shown.Page.FocusFinding(finding));
  QVERIFY(shown.Page.PortGrid().isVisible());
  QCOMPARE(shown.Page.PortGrid().currentIndex(),
           shown.Page.PortModel().index(1, TProRataPortModel::prProRataPerPortQuantity));
  // A statement-of-facts field has no cell on this page, so FocusFinding returns false.
  finding.Field = TFindingField::SoFCondition;
  QVERIFY(!shown.Page.FocusFinding(finding));
}

} // namespace laytime::test

QTEST_MAIN(laytime::test::TProRataPageTest)
#include "TProRataPageTest.moc"
