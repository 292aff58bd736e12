// Typed input into the grid cells through their delegates, in a shown table view.
#include "FieldTestSupport.h"

#include "app/logic/CellFormulas.h"
#include "app/widgets/TZQConditionCellDelegate.h"
#include "app/widgets/TZQDateCellDelegate.h"
#include "app/widgets/TZQPercentCellDelegate.h"
#include "app/widgets/TZQQuantityCellDelegate.h"
#include "app/widgets/TZQTimeCellDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QStandardItemModel>
#include <QTableView>

namespace laytime::test {

// Each private slot runs as one test; a _data slot supplies the rows for the test of the same
// name, whose QFETCH and QTEST read the columns by name.
class CellDelegatesTest : public QObject {
  Q_OBJECT

private slots:
  void DateCellTyping_data();
  void DateCellTyping();
  void DateCellShowsDayNumberInEditingForm();
  void TypingIntoTheGridStartsEditingWithTheSyntax();
  void DateCellDefaultKey();
  void DateCellCalendar();
  void TimeCellTyping_data();
  void TimeCellTyping();
  void TimeCellShowsMinuteOfDay();
  void PercentCellStores_data();
  void PercentCellStores();
  void PercentCellRefusesOtherKeys();
  void PercentCellCalculator();
  void QuantityCellTyping_data();
  void QuantityCellTyping();
  void QuantityCellFullQuantityKey();
  void QuantityCellCalculator();
  void ConditionCellLetters();
  void ConditionCellSelectionDialog();
  void ApplyFormatContextReachesDelegates();
};

namespace {

/// A model that stores a percentage cell as the statement-of-facts page does.
class TPercentModel : public QStandardItemModel {
public:
  TPercentModel() : QStandardItemModel(1, 1) {}

  // Edit-role text is parsed as a percentage with 2 decimals: the value goes to Pct and the cell
  // keeps the display text, so 4/5 stores 80 and still reads 4/5.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole)
      return QStandardItemModel::setData(index, value, role);
    const TPercentageEntry entry =
        ReadPercentageText(value.toString().toStdString(), 2, Context(0));
    Pct = entry.Pct;
    return QStandardItemModel::setData(index, QString::fromStdString(entry.DisplayText), role);
  }

  double Pct = EmptyReal;
};

/// A one-cell grid with the delegate under test, shown and active.
class TCellGrid {
public:
  // The view becomes the model's parent and deletes it, so a passed model must be heap-allocated
  // and not deleted by the caller; the delegate is only borrowed and must outlive the grid.
  explicit TCellGrid(QAbstractItemDelegate& delegate, QStandardItemModel* model = nullptr)
      : FModel(model != nullptr ? model : new QStandardItemModel(1, 1)) {
    FModel->setParent(&FView);
    FView.setModel(FModel);
    FView.setItemDelegate(&delegate);
  }

  QStandardItemModel& Model() { return *FModel; }
  QModelIndex Cell() const { return FModel->index(0, 0); }

  /// Opens the cell's editor and returns it.
  template <typename TEditor = QLineEdit> TEditor* Edit() {
    // The editor can only take focus in a shown, active window; only the first Edit shows it, and
    // nullptr comes back when activation times out.
    if (!FView.isVisible()) {
      FView.show();
      FView.activateWindow();
      if (!QTest::qWaitForWindowActive(&FView))
        return nullptr;
    }
    FView.setCurrentIndex(Cell());
    FView.edit(Cell());
    // The focus widget is the open editor; a different editor type gives nullptr.
    return qobject_cast<TEditor*>(QApplication::focusWidget());
  }

  /// Commits the editor with Enter; the view commits once the editor has seen the key.
  void Commit(QWidget& editor) {
    QTest::keyClick(&editor, Qt::Key_Return);
    // Runs events still pending after the commit before the caller reads the cell.
    QCoreApplication::processEvents();
  }

  // Reads the edit role, so tests see the value the model stores.
  QVariant CellText() const { return Cell().data(Qt::EditRole); }

private:
  QTableView FView;
  QStandardItemModel* FModel;
};

struct TCellTyping {
  QString Text;
  int Beeps;
};

// A window that never activates is reported as "<no editor>" with -1 beeps, which no expected row
// matches.
TCellTyping TypeIntoCell(TZQCellDelegate& delegate, const QString& keys) {
  TCellGrid grid(delegate);
  QSignalSpy beeps(&delegate, &TZQCellDelegate::keyRefused);
  QLineEdit* editor = grid.Edit();
  if (editor == nullptr)
    return {QStringLiteral("<no editor>"), -1};
  QTest::keyClicks(editor, keys);
  return {editor->text(), static_cast<int>(beeps.count())};
}

// Keys typed, the editor's text afterwards, and how many keys were refused.
void AddTypingColumns() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("beeps");
}

} // namespace

// The rows show format 1 using '-' and format 2 using '.': a typed full stop or slash becomes the
// format's separator, a sign is accepted only in front, and no separator directly after it.
void CellDelegatesTest::DateCellTyping_data() {
  QTest::addColumn<int>("dateFormat");
  AddTypingColumns();
  QTest::newRow("separator of the setting") << 1 << "12."
                                            << "12-" << 0;
  QTest::newRow("setting's separator typed") << 1 << "5-31"
                                             << "5-31" << 0;
  QTest::newRow("European full stops") << 2 << "1/5/24"
                                       << "1.5.24" << 0;
  QTest::newRow("plus into empty cell") << 2 << "+2"
                                        << "+2" << 0;
  QTest::newRow("sign after digit refused") << 2 << "2+"
                                            << "2" << 1;
  // Under format 2, '-' is not a separator, so after a digit it is refused as a misplaced sign.
  QTest::newRow("minus not the separator") << 2 << "5-"
                                           << "5" << 1;
  QTest::newRow("separator after sign refused") << 2 << "-3."
                                                << "-3" << 1;
  QTest::newRow("letter refused") << 2 << "3x"
                                  << "3" << 1;
}

void CellDelegatesTest::DateCellTyping() {
  QFETCH(int, dateFormat);
  QFETCH(QString, keys);
  TZQDateCellDelegate delegate;
  delegate.SetFormatContext(Context(dateFormat));
  const TCellTyping typed = TypeIntoCell(delegate, keys);
  QTEST(typed.Text, "text");
  QTEST(typed.Beeps, "beeps");
}

void CellDelegatesTest::DateCellShowsDayNumberInEditingForm() {
  TZQDateCellDelegate delegate;
  delegate.SetFormatContext(Context(2));
  TCellGrid grid(delegate);
  // The model holds the day number; under format 2 the editor shows 05.03.2024 fully selected, so
  // the first key replaces it.
  grid.Model().setData(grid.Cell(), Day(2024, 3, 5), Qt::EditRole);
  QLineEdit* editor = grid.Edit();
  QVERIFY(editor != nullptr);
  QCOMPARE(editor->text(), QStringLiteral("05.03.2024"));
  QCOMPARE(editor->selectedText(), editor->text());
  QTest::keyClicks(editor, "7");
  // Typing 7 over the selection leaves the text "7", which the plain model stores as typed.
  grid.Commit(*editor);
  // The text goes back to the model, which stores it by its own rules.
  QCOMPARE(grid.CellText(), QVariant(QStringLiteral("7")));
}

// With AnyKeyPressed the first key opens the editor and also reaches it; the old date is replaced,
// and "1" then "2." gives 12- under format 1.
void CellDelegatesTest::TypingIntoTheGridStartsEditingWithTheSyntax() {
  TZQDateCellDelegate delegate;
  delegate.SetFormatContext(Context(1));
  QTableView view;
  QStandardItemModel model(1, 1);
  model.setData(model.index(0, 0), QStringLiteral("2024-03-01"), Qt::EditRole);
  view.setModel(&model);
  view.setItemDelegate(&delegate);
  view.setEditTriggers(QAbstractItemView::AnyKeyPressed);
  view.show();
  view.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&view));
  view.setCurrentIndex(model.index(0, 0));
  // Sent to the view, since no editor exists before the first key.
  QTest::keyClicks(&view, "1");
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(editor != nullptr);
  QTest::keyClicks(editor, "2.");
  QCOMPARE(editor->text(), QStringLiteral("12-"));
}

// Without a dates callback 'd' is refused; once the callback supplies 2024-03-28, 'D' replaces the
// typed 12 with that day and does not beep.
void CellDelegatesTest::DateCellDefaultKey() {
  TZQDateCellDelegate delegate;
  delegate.SetFormatContext(Context(1));
  QSignalSpy beeps(&delegate, &TZQCellDelegate::keyRefused);
  TCellGrid grid(delegate);
  QLineEdit* editor = grid.Edit();
  QVERIFY(editor != nullptr);
  QTest::keyClicks(editor, "d");
  QCOMPARE(beeps.count(), 1);
  QCOMPARE(editor->text(), QString());

  delegate.SetDates([](const QModelIndex&) {
    return TCellDates{EmptyDay, Day(2024, 3, 28), Day(2024, 3, 28)};
  });
  QTest::keyClicks(editor, "12D");
  QCOMPARE(editor->text(), QStringLiteral("2024-03-28"));
  QCOMPARE(beeps.count(), 1);
}

void CellDelegatesTest::DateCellCalendar() {
  TZQDateCellDelegate delegate;
  TScriptedFieldDialogs dialogs;
  delegate.SetFieldDialogs(&dialogs);
  delegate.SetFormatContext(Context(1));
  QModelIndex asked;
  delegate.SetDates([&asked](const QModelIndex& index) {
    asked = index;
    return TCellDates{Day(2024, 3, 30), Day(2024, 3, 28), Day(2024, 3, 28)};
  });
  TCellGrid grid(delegate);
  QLineEdit* editor = grid.Edit();
  QVERIFY(editor != nullptr);

  // A relative text is read from the cell's date.
  dialogs.CalendarAnswers = {Day(2024, 4, 2), std::nullopt, std::nullopt};
  // +1 counts from 2024-03-30, the callback's first date, so the calendar opens on 2024-03-31; its
  // answer, 2024-04-02, replaces the text.
  QTest::keyClicks(editor, "+1c");
  QCOMPARE(asked, grid.Cell());
  QCOMPARE(dialogs.CalendarCalls.back(), Day(2024, 3, 31));
  QCOMPARE(editor->text(), QStringLiteral("2024-04-02"));
  // Cancelled: the text stays.
  QTest::keyClicks(editor, "C");
  QCOMPARE(dialogs.CalendarCalls.back(), Day(2024, 4, 2));
  QCOMPARE(editor->text(), QStringLiteral("2024-04-02"));
  // A text that is no date opens the calendar on the fallback.
  editor->setText(QStringLiteral("2024-02-31"));
  // 2024-02-31 is no real day, so the calendar opens on the callback's 2024-03-28; cancelled, it
  // leaves the text as it was.
  QTest::keyClicks(editor, "c");
  QCOMPARE(dialogs.CalendarCalls.back(), Day(2024, 3, 28));
  QCOMPARE(editor->text(), QStringLiteral("2024-02-31"));
}

// A full stop becomes ':', only one separator is allowed, and a sign is accepted only in front of
// everything else.
void CellDelegatesTest::TimeCellTyping_data() {
  AddTypingColumns();
  QTest::newRow("full stop becomes the time separator") << "8.30"
                                                        << "8:30" << 0;
  QTest::newRow("second separator refused") << "8:3:"
                                            << "8:3" << 1;
  QTest::newRow("plus into empty cell") << "+30"
                                        << "+30" << 0;
  QTest::newRow("separator after sign refused") << "-3."
                                                << "-3" << 1;
  QTest::newRow("sign after digit refused") << "8-"
                                            << "8" << 1;
  QTest::newRow("letter refused") << "8h"
                                  << "8" << 1;
}

void CellDelegatesTest::TimeCellTyping() {
  QFETCH(QString, keys);
  TZQTimeCellDelegate delegate;
  const TCellTyping typed = TypeIntoCell(delegate, keys);
  QTEST(typed.Text, "text");
  QTEST(typed.Beeps, "beeps");
}

void CellDelegatesTest::TimeCellShowsMinuteOfDay() {
  TZQTimeCellDelegate delegate;
  TCellGrid grid(delegate);
  // Minute 1440 is the end of the day; it is shown as 24:00 rather than wrapped to 00:00.
  grid.Model().setData(grid.Cell(), 1440, Qt::EditRole);
  QLineEdit* editor = grid.Edit();
  QVERIFY(editor != nullptr);
  QCOMPARE(editor->text(), QStringLiteral("24:00"));
}

// A fraction keeps its text, a number is shown with 2 decimals (12.345 shows 12.35 but stores
// 12.345), and a formula with no value leaves an empty cell and EmptyReal.
void CellDelegatesTest::PercentCellStores_data() {
  AddTypingColumns();
  QTest::addColumn<double>("pct");
  QTest::newRow("fraction") << "4/5"
                            << "4/5" << 0 << 80.0;
  QTest::newRow("number") << "50"
                          << "50.00" << 0 << 50.0;
  QTest::newRow("decimal number") << "12.345"
                                  << "12.35" << 0 << 12.345;
  QTest::newRow("division by zero") << "4/0"
                                    << "" << 0 << EmptyReal;
  QTest::newRow("incomplete formula") << "5+"
                                      << "" << 0 << EmptyReal;
}

void CellDelegatesTest::PercentCellStores() {
  QFETCH(QString, keys);
  TZQPercentCellDelegate delegate;
  delegate.SetDecimals(2);
  // The grid's view takes ownership of the model, so nothing here deletes it.
  auto* model = new TPercentModel;
  TCellGrid grid(delegate, model);
  QLineEdit* editor = grid.Edit();
  QVERIFY(editor != nullptr);
  QTest::keyClicks(editor, keys);
  grid.Commit(*editor);
  QTEST(grid.CellText().toString(), "text");
  QTEST(model->Pct, "pct");
}

void CellDelegatesTest::PercentCellRefusesOtherKeys() {
  TZQPercentCellDelegate delegate;
  QSignalSpy beeps(&delegate, &TZQCellDelegate::keyRefused);
  // The second '.', 'x', '(', ')' and ',' are refused, five beeps in all, leaving 1.52*3.
  const TCellTyping typed = TypeIntoCell(delegate, "1.5.x(2),*3");
  QCOMPARE(typed.Text, QStringLiteral("1.52*3"));
  QCOMPARE(typed.Beeps, 5);
}

void CellDelegatesTest::PercentCellCalculator() {
  TZQPercentCellDelegate delegate;
  TScriptedFieldDialogs dialogs;
  delegate.SetFieldDialogs(&dialogs);
  delegate.SetDecimals(3);
  TCellGrid grid(delegate);
  QLineEdit* editor = grid.Edit();
  QVERIFY(editor != nullptr);
  dialogs.CalculatorAnswers = {80.0, 75.0};
  // The calculator opens on the text's value, 4/5 as 80, with the delegate's 3 decimals; getting
  // 80 back keeps the fraction, while 75 replaces it as 75.000.
  QTest::keyClicks(editor, "4/5c");
  QCOMPARE(dialogs.CalculatorCalls.back().Initial, 80.0);
  QCOMPARE(dialogs.CalculatorCalls.back().Decimals, 3);
  // Confirmed unchanged: the fraction keeps its text.
  QCOMPARE(editor->text(), QStringLiteral("4/5"));
  QTest::keyClicks(editor, "c");
  QCOMPARE(editor->text(), QStringLiteral("75.000"));
}

void CellDelegatesTest::QuantityCellTyping_data() {
  AddTypingColumns();
  // 't' turns the typed 12 into 12000 but is refused once decimals are typed; only digits, one
  // decimal separator and a leading minus are accepted, and 'f' needs a full-quantity callback.
  QTest::newRow("thousands key") << "12t"
                                 << "12000" << 0;
  QTest::newRow("thousands key after decimals refused") << "1.5T"
                                                        << "1.5" << 1;
  QTest::newRow("second decimal separator refused") << "1.5."
                                                    << "1.5" << 1;
  QTest::newRow("minus in front") << "-5"
                                  << "-5" << 0;
  QTest::newRow("minus after digit refused") << "5-"
                                             << "5" << 1;
  QTest::newRow("formula characters refused") << "5*2"
                                              << "52" << 1;
  QTest::newRow("full quantity needs its cell") << "f"
                                                << "" << 1;
}

void CellDelegatesTest::QuantityCellTyping() {
  QFETCH(QString, keys);
  TZQQuantityCellDelegate delegate;
  const TCellTyping typed = TypeIntoCell(delegate, keys);
  QTEST(typed.Text, "text");
  QTEST(typed.Beeps, "beeps");
}

void CellDelegatesTest::QuantityCellFullQuantityKey() {
  TZQQuantityCellDelegate delegate;
  delegate.SetDecimals(3);
  delegate.SetFullQuantity([](const QModelIndex&) { return 2500.0; });
  // 'F' replaces the typed 12 with the callback's full quantity, shown with 3 decimals.
  const TCellTyping typed = TypeIntoCell(delegate, "12F");
  QCOMPARE(typed.Text, QStringLiteral("2500.000"));
  QCOMPARE(typed.Beeps, 0);
}

void CellDelegatesTest::QuantityCellCalculator() {
  TZQQuantityCellDelegate delegate;
  TScriptedFieldDialogs dialogs;
  delegate.SetFieldDialogs(&dialogs);
  delegate.SetDecimals(1);
  TCellGrid grid(delegate);
  // The stored 1234.5 opens as 1234.5 with 1 decimal; the calculator starts from it and its answer
  // is shown as 2000.0.
  grid.Model().setData(grid.Cell(), 1234.5, Qt::EditRole);
  QLineEdit* editor = grid.Edit();
  QVERIFY(editor != nullptr);
  QCOMPARE(editor->text(), QStringLiteral("1234.5"));
  dialogs.CalculatorAnswers = {2000.0};
  QTest::keyClicks(editor, "c");
  QCOMPARE(dialogs.CalculatorCalls.back().Initial, 1234.5);
  QCOMPARE(dialogs.CalculatorCalls.back().Decimals, 1);
  QCOMPARE(editor->text(), QStringLiteral("2000.0"));
}

void CellDelegatesTest::ConditionCellLetters() {
  TZQConditionCellDelegate delegate;
  delegate.SetItems({"", "Full/Normal", "Rain/Bad Weather", "Not to count", "Shifting", "Half",
                     "Partial", "Always partial", "Always excluded", "Waiting", "Full even if S/H",
                     "Partial even if S/H"});
  TCellGrid grid(delegate);
  grid.Model().setData(grid.Cell(), 1, Qt::EditRole);
  auto* editor = grid.Edit<QComboBox>();
  QVERIFY(editor != nullptr);
  QCOMPARE(editor->currentIndex(), 1);
  // A letter moves to the next item starting with it, in either case, wrapping around: from 1, 'f'
  // goes to 10 and then back to 1; 'a' alternates between 7 and 8; 'x' matches nothing and stays
  // on 7.
  QTest::keyClicks(editor, "f");
  QCOMPARE(editor->currentIndex(), 10);
  QTest::keyClicks(editor, "F");
  QCOMPARE(editor->currentIndex(), 1);
  QTest::keyClicks(editor, "a");
  QCOMPARE(editor->currentIndex(), 7);
  QTest::keyClicks(editor, "a");
  QCOMPARE(editor->currentIndex(), 8);
  QTest::keyClicks(editor, "a");
  QCOMPARE(editor->currentIndex(), 7);
  QTest::keyClicks(editor, "x");
  QCOMPARE(editor->currentIndex(), 7);
  grid.Commit(*editor);
  // The combo commits the item's index, not its text.
  QCOMPARE(grid.CellText(), QVariant(7));
}

void CellDelegatesTest::ConditionCellSelectionDialog() {
  TZQConditionCellDelegate delegate;
  delegate.SetItems({"", "Normal", "Full detention", "Partial detention"});
  std::vector<int> opened;
  std::deque<std::optional<int>> answers = {3, std::nullopt};
  delegate.SetSelectCondition([&](QWidget*, int current) {
    opened.push_back(current);
    std::optional<int> answer = answers.front();
    answers.pop_front();
    return answer;
  });
  TCellGrid grid(delegate);
  grid.Model().setData(grid.Cell(), 1, Qt::EditRole);
  auto* editor = grid.Edit<QComboBox>();
  QVERIFY(editor != nullptr);
  // Shift+F1 and Ctrl+F1 each open the selection callback with the current index; its answer 3 is
  // selected, and nullopt leaves the selection as it was.
  QTest::keyClick(editor, Qt::Key_F1, Qt::ShiftModifier);
  QCOMPARE(opened, std::vector<int>{1});
  QCOMPARE(editor->currentIndex(), 3);
  QTest::keyClick(editor, Qt::Key_F1, Qt::ControlModifier);
  QCOMPARE(opened, (std::vector<int>{1, 3}));
  QCOMPARE(editor->currentIndex(), 3);
  grid.Commit(*editor);
  QCOMPARE(grid.CellText(), QVariant(3));
}

// Only the window is passed, yet both the view's per-column delegate and its default delegate
// receive the context, and the locale is held by reference, as its compared address shows.
void CellDelegatesTest::ApplyFormatContextReachesDelegates() {
  QWidget window;
  auto* view = new QTableView(&window);
  auto* model = new QStandardItemModel(1, 2, view);
  view->setModel(model);
  // Parented to the view, so the stack window deletes them along with it.
  auto* date = new TZQDateCellDelegate(view);
  auto* time = new TZQTimeCellDelegate(view);
  view->setItemDelegateForColumn(0, date);
  view->setItemDelegate(time);
  ApplyFormatContext(window, Context(2, GermanLocale()));
  QCOMPARE(date->FormatContext().DateFormat, 2);
  QCOMPARE(&time->FormatContext().Locale, &GermanLocale());
}

} // namespace laytime::test

// Creates the application object the shown views need and runs every private slot.
QTEST_MAIN(laytime::test::CellDelegatesTest)
#include "CellDelegatesTest.moc"
