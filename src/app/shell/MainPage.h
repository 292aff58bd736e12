// What the main window and its four pages know of each other: the pages edit the open
// calculation through the window's services (IPageHost), and the window drives every page
// through one interface (IMainPage) for showing, storing, the record commands, the focus of a
// validation finding and display scaling.
#pragma once

#include "calc/CanCalculate.h"

#include <string>

namespace laytime {

class IFieldDialogs;
class TAppSession;

/// The record commands of the toolbar, the "&Port" and "&Line" menus and the grids' pop-ups.
enum class TRecordCommand { First, Previous, Next, Last, Delete, Insert, Append };

/// Which record commands the active page offers now (the window's UpdateToolBtns enables the
/// toolbar buttons and menu items from it).
struct TRecordButtons {
  bool First = false;
  bool Previous = false;
  bool Next = false;
  bool Last = false;
  bool Delete = false;
  bool Insert = false;
  bool Append = false;
};

/// The main window's services to its pages. Everything runs on the user-interface thread.
class IPageHost {
public:
  virtual ~IPageHost() = default;

  /// The program settings, the open calculation, its files, the format context and the user
  /// dialogs.
  virtual TAppSession& Session() = 0;
  /// The calculator, calendar and list editor the field editors open.
  virtual IFieldDialogs& FieldDialogs() = 0;

  /// The port shown on the Port Details and Statement of Facts pages (0-based).
  virtual int CurrentPort() const = 0;
  /// Makes `port` current; the window does not store or show any page for it (the caller
  /// stores its page first and shows the port afterwards).
  virtual void SetCurrentPort(int port) = 0;

  /// Unsaved changes exist (typing, record commands, edits through dialogs).
  virtual void SetFileModified() = 0;

  /// An error in status panel 2 in bold red, unless errors are shown as dialogs.
  virtual void DispErrMsg(const std::string& text) = 0;
  /// A field's hint in status panel 2, unless an error is shown there.
  virtual void ShowHint(const std::string& text) = 0;
  /// Empties status panel 2 and clears a shown error.
  virtual void ClearStatus() = 0;

  /// Re-enables the record commands from the active page's RecordButtons().
  virtual void UpdateToolBtns() = 0;
  /// The port list changed (names, order, count, modes): pages that list the ports rebuild
  /// their lists.
  virtual void PortListChanged() = 0;

  /// The display scale applied last (1.0, 1.25, 1.5 or 1.75).
  virtual double DisplayScale() const = 0;
};

/// One page of the main window. Implemented by QWidget subclasses; the window owns them.
class IMainPage {
public:
  virtual ~IMainPage() = default;

  /// Fills the page from the records (the refresh of all pages, after New, Open, imports).
  virtual void ShowFromRecords() = 0;
  /// Stores the page's inputs into the records, committing a cell being edited. Called when
  /// the page is left, before every command that reads the records, and before validation.
  virtual void StoreToRecords() = 0;
  /// The page became the active page (its enter handler).
  virtual void EnterPage() = 0;
  /// The page stops being the active page; it has been stored.
  virtual void LeavePage() = 0;

  /// The record commands on this page; pages without records ignore them.
  virtual void RunRecordCommand(TRecordCommand command) = 0;
  virtual TRecordButtons RecordButtons() const = 0;

  /// Shows and focuses the field or cell of a validation finding (its port already current);
  /// false when the finding's field is not on this page.
  virtual bool FocusFinding(const TCalcFinding& finding) = 0;

  /// Rescales the page's grids (row height and column widths from their base values) and
  /// field geometry to `scale`.
  virtual void ApplyScale(double scale) = 0;
};

} // namespace laytime
