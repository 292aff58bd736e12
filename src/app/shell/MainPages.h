// The four pages of the main window, made in one place.
#pragma once

#include "app/shell/MainPage.h"

#include <QWidget>

#include <array>
#include <functional>

namespace laytime {

/// One page: the widget the page control shows and the interface the window drives it by.
struct TMainPageEntry {
  QWidget* Widget = nullptr;
  IMainPage* Page = nullptr;
};

/// The pages C/P Details, Port Details, Statement of Facts and Pro Rata Split, in the order of
/// the page control, without parent (the window takes them into its tabs).
std::array<TMainPageEntry, 4> CreateMainPages(IPageHost& host);

/// Makes the four pages for a window (CreateMainPages, or pages of a test's own).
using TMainPagesFactory = std::function<std::array<TMainPageEntry, 4>(IPageHost& host)>;

} // namespace laytime
