#pragma once
// The dialog of Edit > Insert Rows: how many blank rows to insert, before or
// after the first selected row. It is hidden, never destroyed, after each use,
// so it keeps the count and the choice the user last made.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "platform/FlexGrid.h"

class frmInsertRows : public QDialog {
  Q_OBJECT
 public:
  explicit frmInsertRows(QWidget* parent = nullptr);

  // The one dialog, created on first use.
  static frmInsertRows& Instance();
  // Stores the grid and shows the dialog modally; returns when it is hidden again.
  static void StartUp(FlexGrid* grd);

  // Inserts the rows as the controls say. A count that is not a number fails
  // with Type mismatch; a count that would take the grid beyond 10,000 rows is
  // refused with an "ERROR" box and inserts nothing (returns false).
  bool InsertRows();
  // 0 "OK": insert, then hide (a failure keeps the dialog open); 1 "Cancel": hide.
  void cmdGo_Click(int index);

  FlexGrid* Grid() const { return grid_.data(); }

  QLabel* Label1;
  QLineEdit* txtNumRows;
  QRadioButton* optInsertPoint[2];
  QPushButton* cmdGo[2];

 private:
  QPointer<FlexGrid> grid_;
};
