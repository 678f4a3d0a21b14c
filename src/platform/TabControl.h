#pragma once
// The tabbed dialog control: a row of tabs over a panel, one page of controls
// per tab, only the selected tab's page shown.
//
// A page covers the whole control, tab row included, so its controls are
// placed relative to the control's top-left corner (as the platform's tabbed
// dialog places them); the tab row is drawn over the page's top strip, which
// the designed layouts leave free.
#include <QWidget>
#include <vector>

class QTabBar;

class TabControl : public QWidget {
  Q_OBJECT
 public:
  explicit TabControl(QWidget* parent = nullptr);

  // Adds a tab and its (empty) page; returns the page.
  QWidget* AddTab(const QString& caption);
  int Tabs() const { return static_cast<int>(pages_.size()); }
  QWidget* Page(int tab) const;
  QString TabCaption(int tab) const;

  // The selected tab (0-based). Selecting one shows its page and hides the others.
  int Tab() const;
  void setTab(int tab);

  QTabBar* Bar() const { return bar_; }

  // Lays the tab row and the pages over the control as it stands now. A resize
  // does it; the first resize of a control sized while hidden comes only when
  // it is first shown, which can be after its window's first showing.
  void LayOut();

 signals:
  // The user or the code selected another tab.
  void Click(int previousTab);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void ShowPage(int tab);
  QTabBar* bar_;
  std::vector<QWidget*> pages_;
  int current_ = -1;
};
