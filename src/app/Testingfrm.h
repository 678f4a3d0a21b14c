#pragma once
// The coefficient test window: evaluates the Kb, pier, eccentricity and skew
// lookups for values typed by hand and shows their results and messages. It
// touches no project data; the main window's menu item for it is hidden.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Form.h"

class Testingfrm : public Form {
  Q_OBJECT
 public:
  explicit Testingfrm(QWidget* parent = nullptr);
  ~Testingfrm() override;

  // The one window while it exists; start-up creates it as a hidden child of
  // the main window at its designed place and size.
  static Testingfrm* Instance();
  static Testingfrm& Create();

  // Fills the pier-type and eccentricity lists from the filled tables.
  void Initialize();

  // Kb
  QLineEdit* Text1;  // M
  QLineEdit* Text2;  // curve number (abutment type)
  QLineEdit* Text3;  // bridge length (ft)
  QPushButton* Command1;
  QLabel* Label4;
  // Piers
  QComboBox* cmbPierType;
  QLineEdit* TextJ;
  QLineEdit* TextM;
  QPushButton* CmdKp;
  QLabel* lblDelK;
  QLabel* lblSigma;
  QLabel* lblDelKp;
  // Eccentricity
  QComboBox* cmbEccentricity;
  QLineEdit* TexteM;
  QPushButton* cmdDelKe;
  QLabel* lblDelKe;
  QLineEdit* txtEccen;
  QLineEdit* txtEccenM;
  QPushButton* cmdKeEccenM;
  QLabel* lblDelKeEccenM;
  // Skew
  QLineEdit* txtKsTheta;
  QLineEdit* txtKsM;
  QPushButton* cmdKsA;
  QLabel* lblKsA;
  QPushButton* cmdKsB;
  QLabel* lblKsB;
  QLabel* lblmaxerror[3];

  void Command1_Click();
  void CmdKp_Click();
  void cmdDelKe_Click();
  void cmdKeEccenM_Click();
  void cmdKsA_Click();
  void cmdKsB_Click();
};
