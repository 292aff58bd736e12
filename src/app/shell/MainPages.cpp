/*
 * Creates the main window's four pages, each bound to the host. In each entry the widget and the
 * page interface are the same new object, and the statement-of-facts page also gets the condition
 * dialog as its selector.
 */
#include "app/shell/MainPages.h"

#include "app/pages/TCPDetailsPage.h"
#include "app/pages/TPortDetailsPage.h"
#include "app/shell/TSoFConditionSelDlg.h"
#include "app/sof/TProRataPage.h"
#include "app/sof/TSoFPage.h"

namespace laytime {

namespace {

// Both members point to one object made without a parent.
template <class TPageClass> TMainPageEntry MakePage(IPageHost& host) {
  auto* page = new TPageClass(host);
  return {page, page};
}

/// The condition selection dialog of the statement-of-facts grid.
std::optional<TFactCode> SelectCondition(QWidget* parent, TFactCode current) {
  // Opens on the current condition; nothing is returned when the dialog is not accepted.
  TSoFConditionSelDlg dialog(parent);
  dialog.SetCondition(current);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog.Condition();
}

TMainPageEntry MakeSoFPage(IPageHost& host) {
  auto* page = new TSoFPage(host);
  page->SetConditionSelector(SelectCondition);
  return {page, page};
}

} // namespace

std::array<TMainPageEntry, 4> CreateMainPages(IPageHost& host) {
  return {MakePage<TCPDetailsPage>(host), MakePage<TPortDetailsPage>(host), MakeSoFPage(host),
          MakePage<TProRataPage>(host)};
}

} // namespace laytime
