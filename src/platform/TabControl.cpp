/*
 * Keeps one page widget per tab in pages_, index-matched to the QTabBar's tabs, and shows only the
 * selected tab's page. The bar's currentChanged signal is the one route by which a selection, from
 * the user or from setTab, reaches ShowPage and the Click signal. Pages span the whole control,
 * and the bar is raised over them after each change.
 */
#include "platform/TabControl.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "runtime/RuntimeFailure.h"

TabControl::TabControl(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  // Click carries the tab being left, so current_ is read before ShowPage overwrites it;
  // reselecting the current tab emits nothing, since QTabBar then sends no currentChanged.
  connect(bar_, &QTabBar::currentChanged, this, [this](int tab) {
    const int previous = current_;
    ShowPage(tab);
    if (previous != tab) emit Click(previous);
  });
}

QWidget* TabControl::AddTab(const QString& caption) {
  auto* page = new QWidget(this);
  page->setGeometry(rect());
  page->hide();
  // The page is listed before addTab so that, for the first tab, the currentChanged that addTab
  // sends finds the page and shows it.
  pages_.push_back(page);
  // The first tab added becomes the selected one through currentChanged.
  bar_->addTab(caption);
  bar_->adjustSize();
  bar_->raise();
  ShowPage(bar_->currentIndex());
  return page;
}

QWidget* TabControl::Page(int tab) const {
  if (tab < 0 || tab >= Tabs()) rt::Fail(rt::kSubscriptOutOfRange);
  return pages_[static_cast<size_t>(tab)];
}

QString TabControl::TabCaption(int tab) const {
  if (tab < 0 || tab >= Tabs()) rt::Fail(rt::kSubscriptOutOfRange);
  return bar_->tabText(tab);
}

int TabControl::Tab() const { return current_; }

void TabControl::setTab(int tab) {
  if (tab < 0 || tab >= Tabs()) rt::Fail(rt::kSubscriptOutOfRange);
  bar_->setCurrentIndex(tab);
}

void TabControl::ShowPage(int tab) {
  current_ = tab;
  for (int i = 0; i < Tabs(); ++i) pages_[static_cast<size_t>(i)]->setVisible(i == tab);
  bar_->raise();
}

void TabControl::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  LayOut();
}

void TabControl::LayOut() {
  for (QWidget* p : pages_) p->setGeometry(rect());
  bar_->move(2, 0);
  bar_->resize(std::min(bar_->sizeHint().width(), std::max(0, width() - 4)), bar_->sizeHint().height());
}

void TabControl::paintEvent(QPaintEvent*) {
  // The panel below the tab row.
  QPainter p(this);
  QStyleOptionTabWidgetFrame opt;
  opt.initFrom(this);
  // The panel starts one pixel above the bar's bottom, so the tab row overlaps the panel's top
  // line.
  opt.rect = rect().adjusted(0, bar_->height() - 1, 0, 0);
  opt.tabBarSize = bar_->size();
  opt.tabBarRect = bar_->geometry();
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}
