#include "app/shell/MainPages.h"

#include "app/pages/TCPDetailsPage.h"
#include "app/pages/TPortDetailsPage.h"

namespace laytime {

namespace {

template <class TPageClass> TMainPageEntry MakePage(IPageHost& host) {
  auto* page = new TPageClass(host);
  return {page, page};
}

} // namespace

TPlaceholderPage::TPlaceholderPage(IPageHost&, QWidget* parent) : QWidget(parent) {}

std::array<TMainPageEntry, 4> CreateMainPages(IPageHost& host) {
  return {MakePage<TCPDetailsPage>(host), MakePage<TPortDetailsPage>(host),
          MakePage<TPlaceholderPage>(host), MakePage<TPlaceholderPage>(host)};
}

} // namespace laytime
