#pragma once
// "Scour Applicablity": the notice on the limits of the scour computations,
// shown over the main window the first time in a run that the user opens
// scour work (either scour window or the bed material). Its picture shows the
// one case the computations hold for: abutments at the channel's edges, in
// plan and in the section at the bridge. It keeps nothing: each StartUp
// builds it, and closing it ("OK" or the close box) discards it.
#include <QDialog>

#include "app/WindowRegistry.h"

class PictureBox;
class QLabel;
class QPushButton;
class Surface;

class frmScourWarning : public QDialog {
  Q_OBJECT
 public:
  explicit frmScourWarning(QWidget* parent = nullptr);
  ~frmScourWarning() override;

  static constexpr double kWidth = 10005, kHeight = 8745;  // outer size, twips
  static constexpr const char* kDesignerNotes =
      "Please Note: The designer needs to apply engineering judgement in comparing results obtained from scour "
      "computations with available hydrologic and hydraulic data to achieve a reasonable and prudent design.";
  static constexpr const char* kScourApplic =
      "Scour computations in this program are only applicable for the case shown below: Abutments at the edge of "
      "the channel.";

  // Centres the notice on the work area's size (its offset not added), puts
  // the main window's pointer back and shows the notice modally over the main
  // window; returns once it has been closed.
  static void StartUp();
  // The menu's hooks: its show is StartUp.
  static app::WindowHooks ShellHooks();

  // The picture: a plan of the crossing over its section at the bridge,
  // filling the surface.
  static void DrawScourCase(Surface& s);

  QLabel* lblDesignerNotes;
  QLabel* lblScourApplic;
  PictureBox* Picture1;
  QPushButton* cmdOK;

 public slots:
  void cmdOK_Click();
};
