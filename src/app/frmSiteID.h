#pragma once
// The site identification window: the date, county, nine identification texts
// and comments of the crossing. Its controls are the only store of these
// values; the site labels (modSiteID) and the printed site sheet read them.
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/WindowRegistry.h"
#include "model/modSiteID.h"
#include "platform/Form.h"

class frmSiteID : public Form {
  Q_OBJECT
 public:
  explicit frmSiteID(QWidget* parent = nullptr);
  ~frmSiteID() override;

  // The one window while it exists.
  static frmSiteID* Instance();
  // Start-up creates it as a child of the main window and initialises it, the
  // reset clears it, Site > Identification shows it.
  static app::WindowHooks ShellHooks();

  // Places the frame, fixes the minimum size, sizes the window to it at 200,
  // 200 twips and fills the county list (upper-cased, in the table's order).
  void Initialize();
  // Empty county, texts and comments; today's date.
  void ClearData();

  // The values as the labels, the sheet and the project file read them. The
  // comments use CR LF between lines, whatever the text box holds.
  modSiteID::SiteIDValues Values() const;
  std::string CommentsText() const;
  // Writes the comments; CR LF, LF or CR all break lines.
  void setCommentsText(const std::string& text);
  rt::Date DateValue() const;
  void setDateValue(const rt::Date& d);

  void cmdPrint_Click();

  QFrame* fraForm;
  QDateEdit* DTPicker1;
  QComboBox* cmboCounty;
  QLineEdit* txtSiteID[modSiteID::kNumSiteTexts];
  QPlainTextEdit* txtSiteIDComments;
  QPushButton* cmdPrint;
  QLabel* lblSiteID[12];
  QLabel* Label1;

 protected:
  void FormResize() override;

 private:
  float mMinWidth = 0, mMinHeight = 0;
};
