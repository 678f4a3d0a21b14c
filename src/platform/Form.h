#pragma once
// Base of the program's windows.
//
// Child windows of the multiple-document main window: a Form placed in the
// main window's QMdiArea with AttachToMdi. SizeToMdiClient gives it the main
// client area's size less 200 twips each way, centred in it. Top-level plot
// windows: SizeToWorkArea gives the desktop work area less 200 twips, placed 100
// twips right of and below its top-left corner, with a minimum of 6870 x 6495.
//
// Sizes and places are the window's outer ones (frame included) in twips,
// like the platform's forms; ScaleWidth/ScaleHeight are the inner (client) size.
// The minimum size is enforced on every resize: a window made smaller snaps
// back to it. After every size change FormResize runs, for the window to
// stretch its controls.
//
// Closing: the user's close box only hides the window (QueryUnload's default),
// so every control keeps its content and the menu can show it again. Unload()
// and the program's end (setProgramEnding) close it for real.
#include <QPointer>
#include <QWidget>

class QMdiArea;
class QMdiSubWindow;

class Form : public QWidget {
  Q_OBJECT
 public:
  // Why a window is closing (the platform's unload modes).
  enum UnloadModes { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3, vbFormMDIForm = 4 };
  static constexpr double kPlotMinWidth = 6870;
  static constexpr double kPlotMinHeight = 6495;

  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  // Makes this form a (hidden) child window of the MDI area.
  QMdiSubWindow* AttachToMdi(QMdiArea* area);
  QMdiSubWindow* SubWindow() const;
  // The widget that carries the frame: the MDI sub-window, or the form itself.
  QWidget* Frame() const;

  // Outer place and size in twips. Setting them does nothing while the window
  // is minimized or maximized.
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void setLeft(double twips);
  void setTop(double twips);
  void setWidth(double twips);
  void setHeight(double twips);
  void Move(double left, double top, double width, double height);
  // Inner size in twips.
  double ScaleWidth() const;
  double ScaleHeight() const;
  // Frame allowances: outer less inner size, in twips.
  double BorderWidth() const;
  double BorderHeight() const;

  double MinWidth() const { return minWidth_; }
  double MinHeight() const { return minHeight_; }
  void setMinimumSizeTwips(double width, double height);

  // Child windows: width and height of the main client area less 200 twips,
  // then centred: left = (client width - width) / 2, top likewise. Done while
  // the window is hidden, it is done again when the window first shows if the
  // client area has another size by then.
  void SizeToMdiClient();
  // Top-level plot windows: minimum 6870 x 6495, work area less 200, at work area + 100.
  void SizeToWorkArea();

  QString Caption() const { return windowTitle(); }
  void setCaption(const QString& caption);

  // Shows the window (its MDI frame too) and brings it to the front. The
  // first time, a child window gives the keyboard to its first data control,
  // so the user can type at once; later to the control that had it last,
  // also after the window was closed with its close box.
  void Display();
  // The control that takes the keyboard when the window is first shown: by
  // default its first grid that takes typing, else its first box in reading
  // order (none: the window's own choice stands).
  virtual QWidget* FirstDataControl();
  // Tab goes through the data controls in reading order, then the command
  // buttons, from the window's first showing on (once its captions are fitted).
  void setTabOrderByLayout(bool on) { tabOrderByLayout_ = on; }
  // Hides the window (and its MDI frame).
  void HideForm();
  bool IsShown() const;
  // Closes the window for real (unload mode vbFormCode).
  void Unload();

  // Set when the program ends: from then on every close is real.
  static void setProgramEnding(bool ending);
  static bool ProgramEnding();

 protected:
  // Decides a close. The default hides the window and cancels the close when the
  // user closed it (vbFormControlMenu); any other mode lets it close.
  virtual void QueryUnload(bool& cancel, int unloadMode);
  // Runs after every size change, once the minimum has been enforced. A
  // failure it lets through ends it with an OK box reading the description,
  // ", Error Number: " and the number (none for 384, a window that cannot be
  // sized while minimized or maximized); it never leaves the event loop.
  virtual void FormResize() {}

  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EnforceMinimum();
  void ApplyMinimum();
  QRect Outer() const;  // pixels
  void setOuter(const QRect& outer);
  void SyncFrame() const;  // the minimum as Qt's, less the frame known now
  void PlaceInClientArea();
  double minWidth_ = 0, minHeight_ = 0;
  QSize placedFor_;  // the client area a hidden child window was sized on, until it shows
  bool unloading_ = false;
  bool enforcing_ = false;
  bool tabOrderByLayout_ = false;
  bool keyboardPlaced_ = false;
  QPointer<QWidget> lastFocus_;
};
