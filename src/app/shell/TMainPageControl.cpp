#include "app/shell/TMainPageControl.h"

#include <QTabBar>

namespace laytime {

namespace {

/// Asks its page control for the width of a tab, which follows every resize of the control.
class TEvenTabBar : public QTabBar {
public:
  explicit TEvenTabBar(TMainPageControl& control) : QTabBar(&control), FControl(control) {}

protected:
  QSize tabSizeHint(int index) const override {
    return {FControl.TabWidth(), QTabBar::tabSizeHint(index).height()};
  }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
  const TMainPageControl& FControl;
};

} // namespace

TMainPageControl::TMainPageControl(QWidget* parent) : QTabWidget(parent) {
  setTabBar(new TEvenTabBar(*this));
  tabBar()->setExpanding(false);
  tabBar()->setUsesScrollButtons(false);
}

void TMainPageControl::resizeEvent(QResizeEvent* event) {
  QTabWidget::resizeEvent(event);
  // The tab bar caches its tab sizes; setting its elide mode makes it lay the tabs out again.
  tabBar()->setElideMode(Qt::ElideRight);
}

int TMainPageControl::TabWidth() const {
  return width() / (count() + 1);
}

} // namespace laytime
